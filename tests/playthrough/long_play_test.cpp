// Long play. A small child let loose on the game: seeded random taps, drags, swipes, Back, pause and
// resume, aimed mostly at what can be touched, and arriving during loads and camera moves alike. After
// every burst a scripted player serves a customer, so the game is never stuck. No link leaves the app
// but through the parental gate. The child plays offline, as shipped, and against the demo backend,
// with its sample ads and the parents' corner's pages. And a long afternoon of customers, in which what
// the game holds must not grow.
//
// SCOOPS_TODDLER_EVENTS sets how many events each seed plays (a few hundred by default), and
// SCOOPS_TODDLER_SEED replaces the seeds: the same seed plays the same game again, to the frame.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>

#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/render/texture.h"
#include "engine/scene/levels.h"
#include "engine/ui/ui_button.h"
#include "framework/base/kivo_base.h"
#include "framework/base/parentslock/kivo_parents_lock_manager.h"
#include "game/gameplay/icecream/icecream.h"
#include "game/shell/intro/intro_scene.h"
#include "game/shell/loader/custom_loader.h"
#include "platform/ads/sample_ad_card.h"
#include "platform/url_opener.h"
#include "platform/web_view/web_view.h"
#include "playthrough/demo_backend.h"
#include "playthrough/shop_playthrough.h"
#include "support/held_memory.h"
#include "toolkit/interaction/touch/input_detector.h"

namespace {

constexpr int kBurst = 150;    // events between two customers
constexpr int kTubs = 8;       // 0 to 3 stand at the first sight, 4 to 7 at the second
constexpr int kAttempts = 60;  // for the scripted player to find its way back to the counter

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

/// Finds its way back to the counter from wherever the game was left, and serves a customer.
class ScriptedPlayer : public ShopPlaythrough {
 protected:
  /// From wherever the child left the game, back to the counter with a customer at the window.
  void ReturnToCounter() {
    game->SetPaused(false);
    game->Up();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      game->Wait(0.5F);
      if (CustomLoader::IsLoading() || Levels::IsLoading()) continue;
      switch (CurrentStep()) {
        case SceneType::MakeIcecreamScene:
        case SceneType::EatIcecreamScene:
        case SceneType::CashRegisterScene:
          if (!Kivo::Base::KivoBase::IsOnScreen()) return;
          game->Back();
          break;
        case SceneType::IntroScene:
          if (Kivo::Base::KivoBase::IsOnScreen()) {
            game->Back();
          } else {
            Tap(TouchPoint(*Scene::FindObject("StartButton")));
          }
          break;
        case SceneType::KitchenScene:
          game->Back();
          break;
        default:  // the new flavour's show and its bake end by themselves
          break;
      }
    }
    FAIL() << "the counter is out of reach; the step is " << EnumName(CurrentStep());
  }

  static int TubWhere(const std::function<bool(int balls)>& wanted) {
    for (int id = 0; id < kTubs; ++id) {
      if (wanted(Tub(id).Data().ballCount)) return id;
    }
    return -1;
  }

  /// Blends a new flavour for an empty tub.
  void Refill() {
    const int tub = TubWhere([](int balls) { return balls == 0; });
    ASSERT_GE(tub, 0) << "no tub is empty, yet none has a ball";
    ASSERT_NO_FATAL_FAILURE(GoToSight(tub / 4));
    Tap(Tub(tub));
    ASSERT_TRUE(WaitForStep(SceneType::KitchenScene));
    Fill({"StrawberryTub", "ChocolateTub"});
    Blend();
    ASSERT_TRUE(WaitForCustomer());
  }

  /// Builds an ice cream of `scoops` balls if there is none, blending new flavours when every tub is
  /// empty, and sees the customer through eating and paying. Like a parent, it closes each interstitial
  /// with the Back key as soon as the ad lets it, and then carries on.
  void ServeACustomer(int scoops = 1) {
    game->beforeFrame = [held = false]() mutable {
      if (Scene::Find<SampleAdCard>() || held) InputFeed::Back(held = !held);
    };
    ServeAsAdsAllow(scoops);
    game->beforeFrame = nullptr;
  }

 private:
  void ServeAsAdsAllow(int scoops) {
    ASSERT_NO_FATAL_FAILURE(ReturnToCounter());
    if (CurrentStep() == SceneType::CashRegisterScene) {
      // The toddler may have put the coins away already, and the customer be on the way out.
      ASSERT_TRUE(
          WaitUntil([] { return CoinsReady() || CurrentStep() != SceneType::CashRegisterScene; }, 30));
      if (!CoinsReady()) {
        ASSERT_TRUE(WaitForCustomer());
        return;
      }
    }
    if (CurrentStep() == SceneType::MakeIcecreamScene) {
      ASSERT_TRUE(WaitForCustomer());
      for (int scooped = Icecream::Instance()->IcecreamMade() ? scoops : 0; scooped < scoops; ++scooped) {
        const auto full = [](int balls) { return balls > 0; };
        if (TubWhere(full) < 0) {
          ASSERT_NO_FATAL_FAILURE(Refill());
        }
        const int tub = TubWhere(full);
        ASSERT_NO_FATAL_FAILURE(GoToSight(tub / 4));
        ASSERT_NO_FATAL_FAILURE(Scoop(tub));
      }
      ASSERT_NO_FATAL_FAILURE(Serve());
    }
    if (CurrentStep() == SceneType::EatIcecreamScene) {
      ASSERT_NO_FATAL_FAILURE(FeedAll());
    }
    ASSERT_NO_FATAL_FAILURE(Pay());
    ASSERT_TRUE(WaitForCustomer());
  }
};

class Toddler : public ScriptedPlayer, public testing::WithParamInterface<unsigned> {
 protected:
  ~Toddler() override { game.reset(); }  // before the backend's server, which it talks to while closing

  unsigned Seed() const { return static_cast<unsigned>(FromEnvironment("SCOOPS_TODDLER_SEED", GetParam())); }

  float Chance() { return std::uniform_real_distribution<float>(0, 1)(dice); }
  Vec2 AnyPoint() { return {Chance(), Chance()}; }
  Vec2 Near(Vec2 point) { return point + 0.04F * (AnyPoint() - 0.5F); }

  /// Where a finger would touch something that answers touches, or anywhere when nothing does. A page
  /// in view answers anywhere, for its links are no objects.
  Vec2 Target() {
    const auto pages = Scene::FindAll<WebView>();
    const bool reading = std::ranges::any_of(pages, [](const WebView* page) { return page->IsShown(); });
    if (reading && !Kivo::Base::KivoParentsLockManager::IsActiveAndVisible()) return AnyPoint();
    std::vector<SceneObject*> targets;
    for (InputDetector* detector : Scene::FindAll<InputDetector>()) targets.push_back(&detector->Object());
    for (UiButton* button : Scene::FindAll<UiButton>()) targets.push_back(&button->Object());
    for (Collider* collider : Scene::FindAll<Collider>()) targets.push_back(&collider->Object());
    for (int tries = 0; tries < 4 && !targets.empty(); ++tries) {
      const Vec2 point = TouchPoint(*targets[dice() % targets.size()]);
      if (point == glm::clamp(point, 0.F, 1.F)) return Near(point);
    }
    return AnyPoint();
  }

  static bool BackQuits() {
    return Scene::Find<IntroScene>() && !CustomLoader::IsLoading() && !Kivo::Base::KivoBase::IsOnScreen();
  }

  void Wander(Vec2 from, Vec2 to, float seconds) {
    game->Down(from);
    game->Move(to, seconds);
    game->Up();
  }

  /// One thing a child might do, and the moments after it.
  void PlayOneEvent() {
    const float roll = Chance();
    if (roll < 0.45F) {
      Tap(Target());
    } else if (roll < 0.55F) {
      Tap(AnyPoint());
    } else if (roll < 0.75F) {
      Wander(Target(), Target(), 0.1F + Chance());  // a drag from one thing to another
    } else if (roll < 0.87F) {
      const Vec2 middle = AnyPoint();
      const Vec2 reach(0.3F * (Chance() - 0.5F), 0.05F * (Chance() - 0.5F));
      Wander(middle + reach, middle - reach, 0.1F + 0.3F * Chance());
    } else if (roll < 0.94F) {
      game->Down(Target());
      game->Wait(2 * Chance());  // a press that lingers
      game->Up();
    } else if (roll < 0.97F) {
      // Back on the bare title screen quits, as it should; the child plays on instead.
      if (BackQuits()) return Tap(Target());
      game->Back();
    } else {
      game->SetPaused(true);
      game->SetPaused(false);
    }
    game->Wait(0.5F * Chance());
  }

  /// Opens the shop, and counts the links that leave the app without the gate. The backend's resources
  /// switch analytics on, whose records tell how each showing of the gate ended.
  void OpenWatchedShop() {
    Open("icecreamlevel", pace);
    ASSERT_TRUE(WaitForCustomer());
    UrlOpener::launcher = [this](const std::string& url) {
      if (!LastGatePassed()) unguarded.push_back(url);
    };
  }

  /// Whether the latest showing of the parental gate ended with the right year.
  bool LastGatePassed() const {
    const std::string records = Files::Read(data / "analytics.jsonl").value_or("");
    constexpr std::string_view kGate = R"("name":"Lock_)", kPassed = R"("name":"Lock_Success")";
    const std::size_t last = records.rfind(kGate);
    return last != std::string::npos && std::string_view(records).substr(last).starts_with(kPassed);
  }

  void Play() {
    const int events = FromEnvironment("SCOOPS_TODDLER_EVENTS", 450);
    dice.seed(Seed());
    ASSERT_NO_FATAL_FAILURE(OpenWatchedShop());
    for (int played = 0; played < events;) {
      for (const int end = std::min(events, played + kBurst); played < end; ++played) PlayOneEvent();
      ASSERT_NO_FATAL_FAILURE(ServeACustomer()) << "seed " << Seed() << ", after event " << played;
    }
    EXPECT_THAT(unguarded, testing::IsEmpty()) << "seed " << Seed();
  }

  DemoBackend backend{resources};
  Playtest::Pace pace;
  std::mt19937 dice;
  std::vector<std::string> unguarded;  // links that left the app without the gate
};

/// The same with the demo backend: sample ads in the shop and the kitchen, and the parents' corner full.
class ToddlerWithBackend : public Toddler {
 protected:
  // Replies and page layouts take the wall clock's time, which a fixed clock would outrun by turns.
  ToddlerWithBackend() {
    backend.Serve();
    pace.settled = true;
  }
};

TEST_P(Toddler, NeverCrashesNeverSticksAndOpensNoLink) { Play(); }
TEST_P(ToddlerWithBackend, NeverCrashesNeverSticksAndOpensNoLink) { Play(); }

INSTANTIATE_TEST_SUITE_P(Seeds, Toddler, testing::Values(1U, 2U, 3U, 4U));
INSTANTIATE_TEST_SUITE_P(Seeds, ToddlerWithBackend, testing::Values(1U, 2U));

/// Customer after customer, each with three scoops, and a trip to the kitchen whenever a tub is empty.
/// SCOOPS_AFTERNOON_CUSTOMERS sets how many (a dozen by default).
class LongAfternoon : public ScriptedPlayer {
 protected:
  struct Holdings {
    int objects = 0, textures = 0;
    long kilobytes = 0;
  };

  static Holdings Now() {
    return {SceneObject::Count(), Texture::LiveCount(), static_cast<long>(HeldBytes() / 1024)};
  }

  static Holdings Peak(std::span<const Holdings> span) {
    Holdings peak;
    for (const Holdings& held : span) {
      peak = {std::max(peak.objects, held.objects), std::max(peak.textures, held.textures),
              std::max(peak.kilobytes, held.kilobytes)};
    }
    return peak;
  }
};

TEST_F(LongAfternoon, ObjectsTexturesAndMemoryStayFlat) {
  const int customers = FromEnvironment("SCOOPS_AFTERNOON_CUSTOMERS", 12);
  int trips = 0;
  std::vector<Holdings> seen;
  OpenShop();
  for (int served = 0; served < customers; ++served) {
    ASSERT_NO_FATAL_FAILURE(ReturnToCounter());
    ASSERT_TRUE(WaitForCustomer());
    if (TubWhere([](int balls) { return balls == 0; }) >= 0) {
      ASSERT_NO_FATAL_FAILURE(Refill()) << "customer " << served;
      ++trips;
    }
    ASSERT_NO_FATAL_FAILURE(ServeACustomer(3)) << "customer " << served;
    seen.push_back(Now());
  }

  // The first visits load what the later ones reuse; the rest may hold no more than they did.
  const std::span<const Holdings> all(seen);
  const Holdings before = Peak(all.subspan(seen.size() / 3, seen.size() / 3));
  const Holdings after = Peak(all.subspan(2 * seen.size() / 3));
  std::printf(
      "%d customers, %d kitchen trips; peaks of objects %d then %d, textures %d then %d, "
      "memory %ld kB then %ld kB\n",
      customers, trips, before.objects, after.objects, before.textures, after.textures, before.kilobytes,
      after.kilobytes);
  EXPECT_GT(trips, customers / 6);
  EXPECT_LE(after.objects, before.objects + before.objects / 50);
  EXPECT_LE(after.textures, before.textures);
  EXPECT_LE(after.kilobytes, before.kilobytes + before.kilobytes / 20);
}

}  // namespace
