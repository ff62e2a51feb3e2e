/*
 * Works the birth-year gate as a player would: a test shows it, taps four digits and checks the
 * callbacks, the analytics events and whether the gate is still visible. The fourth digit decides
 * without any confirmation, after which a right year lets the gate leave and a wrong one makes it
 * shake first. Most tests are about that time between outcome and disappearance, when more taps, a
 * close or a new showing may come. Years are computed from the clock, so the ages hold whenever
 * the tests run.
 */
#include <ctime>
#include <optional>

#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "engine/ui/canvas_group.h"
#include "framework/base/analytics/kivo_analytics.h"
#include "framework/base/kivo_base.h"
#include "framework/base/language/kivo_base_language_file_reader.h"
#include "framework/base/language/kivo_base_language_text_snippet.h"
#include "framework/base/parentslock/kivo_parents_lock_manager.h"
#include "framework/base/rateus/kivo_rate_us_request.h"
#include "overlay_test.h"
#include "platform/native_review.h"

using namespace Kivo::Base;
using testing::ElementsAre;
using testing::IsEmpty;
using Gate = KivoParentsLockManager;

namespace {

class ParentsLockTest : public OverlayTest {
 protected:
  // Only the calendar year counts, not the month: in 2030, age 14 gives "2016" and age -70 gives
  // "2100", a year yet to come.
  static std::string BornYearsAgo(int age) {
    const std::time_t now = std::time(nullptr);
    return std::to_string(1900 + std::localtime(&now)->tm_year - age);
  }

  void Show(bool fade = false, bool destroy = false) {
    // Each call adds an entry, so a callback that comes twice or not at all shows in the length.
    Gate::Show([this](bool unlocked) { outcomes.push_back(unlocked); }, fade, destroy);
  }
  void ShowWithArguments() {
    const auto hear = [this](bool unlocked, const Gate::CustomArguments* arguments) {
      // The arguments come with a pass only; a refusal brings a null pointer.
      EXPECT_EQ(unlocked, arguments != nullptr);
      heard.push_back(arguments ? std::any_cast<std::string>(arguments->at("url")) : "refused");
    };
    // The explicit std::string matters: any_cast needs the exact type and would throw on a stored
    // const char*.
    Gate::Show(hear, false, false, {{"url", std::string("there")}});
  }

  void Type(std::string_view digits) {
    // Paths are built from `layout`, so it must name the layout that is on the screen.
    for (const char digit : digits) Tap(layout + "/Key" + digit);
  }
  std::string Entered() const {
    std::string digits;
    // A place not yet filled adds nothing, so two digits typed read as two characters.
    for (int place = 0; place < 4; ++place) digits += TextAt(fmt::format("{}/Place{}/Digit", layout, place));
    return digits;
  }

  static void EnableAnalytics() {
    // The flag has to be set before Initialize, which reads it to decide whether events are
    // recorded.
    KivoBase::Instance().RuntimeCoreData().analyticsInformationData.primaryEnabled = true;
    KivoAnalytics::Initialize();
  }
  /// The gate's analytics events so far, in order.
  std::vector<std::string> LockEvents() const {
    const std::string records = Files::Read(data / "analytics.jsonl").value_or("");
    std::vector<std::string> events;
    // Each name runs up to its closing quote, and the search goes on behind the place of the last
    // find, which keeps the order of the file.
    for (auto at = records.find("Lock_"); at != records.npos; at = records.find("Lock_", at + 1))
      events.push_back(records.substr(at, records.find('"', at) - at));
    return events;
  }

  std::string layout = "Portrait";
  std::vector<bool> outcomes;
};

TEST_F(ParentsLockTest, OpensForAgesFrom14To100InBothLayouts) {
  for (const bool landscape : {false, true}) {
    // Portrait has to come first, because the screen is not turned back.
    if (landscape) Screen::Resize(1024, 576);
    layout = landscape ? "Landscape" : "Portrait";
    for (const auto& [age, passes] :
         {std::pair{14, true}, {13, false}, {100, true}, {101, false}, {-70, false}}) {
      SCOPED_TRACE(fmt::format("{}, aged {}", layout, age));
      outcomes.clear();
      Show(false, true);
      EXPECT_TRUE(At(layout).IsActive());
      Type(BornYearsAgo(age));
      EXPECT_THAT(outcomes, ElementsAre(passes));
      // At 0.6 s the gate is there in either case. At 0.8 s a right year has closed it, while a
      // wrong one has not. By 2.8 s it is gone for both, and destroyed, as Show was asked to do.
      RunFor(0.6F);
      EXPECT_TRUE(Gate::IsActiveAndVisible());
      RunFor(0.2F);
      EXPECT_EQ(Gate::IsActiveAndVisible(), !passes) << "a wrong year shakes first";
      RunFor(2);
      EXPECT_FALSE(Scene::FindObject("KivoParentsLock"));
    }
  }
}

TEST_F(ParentsLockTest, EveryKeyEntersItsDigitAndDeleteAndBackTakeItAway) {
  Show();
  for (const std::string digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
    // Two digits stay below the four that trigger a decision. Delete takes the second away and the
    // back key the first, so every pass starts empty.
    Type("1" + digit);
    EXPECT_EQ(Entered(), "1" + digit);
    Tap("Portrait/Delete");
    EXPECT_EQ(Entered(), "1");
    EXPECT_FALSE(PressBack());
  }
  Tap("Portrait/Delete");
  EXPECT_THAT(outcomes, IsEmpty());
  // With nothing left to take away, the back key cancels the gate, and the press is still kept
  // from the game.
  EXPECT_FALSE(PressBack());
  EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(ParentsLockTest, ASecondFingerEntersNothing) {
  Show();
  // This finger stays down on key 5, so the tap on key 1 is a second touch and must not count.
  InputFeed::Press(7, PointOf("Portrait/Key5") * Screen::Size());
  Type("1");
  EXPECT_EQ(Entered(), "");
}

TEST_F(ParentsLockTest, LogsOneOutcomeAShowingAndIgnoresDigitsAfterIt) {
  EnableAnalytics();
  // Tries to change the entry once the outcome is known, then waits until the gate has gone, so
  // that the next showing starts from rest.
  const auto meddle = [this] {
    const std::string before = Entered();
    Type("1");
    Tap("Portrait/Delete");
    EXPECT_EQ(Entered(), before);
    RunFor(3);
  };
  Show();
  const Vec2 home = PointOf("Portrait/Year");
  Type("1111");
  meddle();
  // The shake must end exactly where it began, or the row would wander with each wrong year.
  EXPECT_EQ(PointOf("Portrait/Year"), home);
  Show();
  Type(BornYearsAgo(30));
  meddle();
  Show();
  Tap("Portrait/Close");
  meddle();

  EXPECT_THAT(outcomes, ElementsAre(false, true, false));
  EXPECT_THAT(LockEvents(),
              ElementsAre("Lock_Show", "Lock_Fail", "Lock_Show", "Lock_Success", "Lock_Show", "Lock_Close"));
}

TEST_F(ParentsLockTest, CloseStillCancelsWhileAWrongYearShakesButNotAfterARightOne) {
  EnableAnalytics();
  std::optional<Vec2> home;
  // "1111" lies far beyond 100 years and fails. Closing then adds Lock_Close to the log but no
  // second outcome. After the right year the same press does nothing, so only Lock_Success is
  // logged.
  for (const std::string& year : {std::string("1111"), BornYearsAgo(30)}) {
    SCOPED_TRACE(year);
    Show();
    if (!home) home = PointOf("Portrait/Year");
    Type(year);
    RunFor(0.3F);
    Tap("Portrait/Close");
    EXPECT_FALSE(PressBack()) << "the gate keeps the key, and does nothing with it";
    RunFor(0.75F);
    EXPECT_FALSE(Gate::IsActiveAndVisible())
        << "gone 0.7 s after the year or the press, long before a shake ends";
    RunFor(2);
  }
  EXPECT_THAT(outcomes, ElementsAre(false, true));
  EXPECT_THAT(LockEvents(), ElementsAre("Lock_Show", "Lock_Fail", "Lock_Close", "Lock_Show", "Lock_Success"));

  // Nothing left over from the earlier showings, neither a delayed close nor a shake, may reach
  // this one within three seconds.
  Show();
  Type("5");
  RunFor(3);
  EXPECT_TRUE(Gate::IsActiveAndVisible());
  EXPECT_EQ(Entered(), "5");
  EXPECT_EQ(PointOf("Portrait/Year"), *home);
}

TEST_F(ParentsLockTest, ShownAgainWhileLeavingItStartsAfresh) {
  // The new showing interrupts a right year early and late in its leaving, and a wrong one during
  // its shake.
  const std::pair<std::string, float> cases[] = {
      {BornYearsAgo(30), 0.3F}, {BornYearsAgo(30), 0.8F}, {"1111", 0.3F}};
  for (const auto& [year, pause] : cases) {
    Show(true);
    Type(year);
    RunFor(pause);
    // Drops the outcome already delivered, so that any entry found later must come from the
    // showing that was replaced.
    outcomes.clear();
    Show(true);
    Type("5");
    RunFor(3);
    EXPECT_THAT(outcomes, IsEmpty());
    ASSERT_TRUE(Gate::IsActiveAndVisible());
    EXPECT_EQ(Entered(), "5");
    EXPECT_EQ(At<CanvasGroup>("Portrait").alpha, 1);
    // Without the fade the gate is gone at once, with no frame in between.
    Gate::ForceClose(false);
    EXPECT_FALSE(Gate::IsActiveAndVisible());
    RunFrames();
  }
}

TEST_F(ParentsLockTest, CallbacksEndWithTheirShowing) {
  Show();
  EXPECT_FALSE(TouchReachesTheGame());
  // A forced close calls no callback: the outcome of this showing stays unheard to the end of the
  // test.
  Gate::ForceClose();
  RunFor(0.8F);
  EXPECT_TRUE(TouchReachesTheGame());
  EXPECT_TRUE(PressBack());

  ShowWithArguments();
  Type(BornYearsAgo(30));
  // Comes while the passed gate is still leaving. The new callback replaces the old one, so
  // closing brings one refusal and no second pass.
  ShowWithArguments();
  Tap("Portrait/Close");
  EXPECT_THAT(heard, ElementsAre("there", "refused"));
  EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(ParentsLockTest, KilledItPassesAtOnceAndBrokenItRefuses) {
  resources.Write("KivoParentsLock.template.json", R"({"name": "Stray"})");
  // The template yields an object without a gate, and that counts as a refusal, never as a pass.
  Show();
  ShowWithArguments();
  RunFrames();
  EXPECT_EQ(Scene::FindObject("Stray"), nullptr) << "nothing is left of a template without a gate";
  // Show looks at this flag each time and then needs no template: the broken one is still in place
  // when both calls pass.
  KivoBase::Instance().RuntimeCoreData().baseInformationData.killParentsLock = true;
  Show();
  ShowWithArguments();
  EXPECT_THAT(outcomes, ElementsAre(false, true));
  EXPECT_THAT(heard, ElementsAre("refused", "there"));
  EXPECT_FALSE(Gate::IsActiveAndVisible());
}

TEST_F(ParentsLockTest, ItsTextsAreTranslatedAndFitInEveryLanguageWithLittleShrinking) {
  using Reader = KivoBaseLanguageFileReader;
  Show();
  const auto snippets = At("Overlay").GetAllInChildren<KivoBaseLanguageTextSnippet>(Search::All);
  ASSERT_FALSE(snippets.empty());
  for (const KivoBaseLanguage language : kEnumValues<KivoBaseLanguage>) {
    if (language == KivoBaseLanguage::English) continue;
    LanguageDictionary dictionary;
    // value() throws when a language has no file, and at() below when a text has no translation,
    // so either gap fails the test.
    Reader::ParseLanguageText(
        Resources::ReadBytes(Reader::GetLanguageFilePath("KivoBase", language, false)).value(), dictionary);
    for (const auto* snippet : snippets) {
      const UiText& label = *snippet->Get<UiText>();
      const std::string& text = dictionary.at(label.text);
      const Vec2 room = UiFrame::Of(label.Object()).rect.Size();
      // Measures at 80 % of the label's size, so a text of size 30 has to fit at 24. With 8 units
      // allowed on each axis, a room of 200 by 40 admits 208 by 48.
      const TextStyle style{
          .font = label.font, .size = label.size * 0.8F, .maxWidth = label.wrap ? room.x : 0};
      EXPECT_TRUE(glm::all(glm::lessThanEqual(MeasureText(text, style), room + 8.F)))
          << text;  // less its margin
    }
  }
}

TEST_F(ParentsLockTest, StandsBetweenTheRatingQuestionAndTheSystemsPrompt) {
  Device::system = Device::System::IOS;
  Device::systemVersion = "12";
  NativeReview::OnRequested.Subscribe(this, [this] { heard.push_back("prompt"); });

  KivoRateUsRequest::ShowRateUsRequestPopup();
  Tap("Second");
  EXPECT_FALSE(Gate::IsActiveAndVisible());
  for (const int age : {5, 35}) {
    // In the second round this proves that the year of a five-year-old brought no prompt.
    EXPECT_THAT(heard, IsEmpty());
    KivoRateUsRequest::ShowRateUsRequestPopup();
    Tap("First");
    Type(BornYearsAgo(age));
  }
  EXPECT_THAT(heard, ElementsAre("prompt"));
}

}  // namespace
