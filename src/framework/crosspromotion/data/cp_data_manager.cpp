/*
 * Turns a document, stored or received, into the CPData that the pages read, and fetches its
 * pictures. ProcessCPData parses and stores the text, ProcessSpritesForData starts one load per
 * picture, and each load comes back through SpriteLoadProcessFinish, which raises the page's event
 * when its count returns to zero. A document that arrives while pictures are loading waits in
 * cpJsonDataToProcess. The counts hold this together, so every load that starts has to finish,
 * with empty bytes if it failed.
 */
#include "framework/crosspromotion/data/cp_data_manager.h"

#include "engine/core/enum_names.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/render/image.h"
#include "engine/scene/scene.h"
#include "framework/base/caching/kivo_base_cacher.h"
#include "framework/base/data/kivo_base_module_keys.h"
#include "framework/base/data/known_fields.h"
#include "framework/base/events/module_events.h"
#include "framework/base/language/kivo_base_language_checker.h"
#include "framework/base/logging/kivo_logger.h"
#include "framework/base/requests/kivo_base_www_request.h"
#include "framework/crosspromotion/cp_module_settings.h"
#include "framework/crosspromotion/data/cp_data_persistance.h"

namespace Kivo::CrossPromotion {

using namespace Base;

namespace {

constexpr char kTag[] = "CPDataManager";
constexpr char kLanguageKey[] = "CPDataLanguageKey";
constexpr const char* kCacheKey = KivoBaseModuleKeys::KivoCrosspromotion;

std::string_view LanguageName() { return EnumName(KivoBaseLanguageChecker::GetLanguage()); }

/// The cacher refuses a name that could lead out of its folder; such a picture is downloaded every time.
std::string CacheFileName(const std::string& url) { return url.substr(url.rfind('/') + 1); }

bool IsPicture(std::string_view bytes) { return Image::Decode(bytes).has_value(); }

bool HasEnded(const KivoBaseWWWRequest& request) {
  using enum KivoBaseWWWRequestState;
  // A cancelled or timed-out request has ended as well; otherwise DownloadSprite would go on
  // waiting for it.
  const KivoBaseWWWRequestState state = request.RequestState();
  return state == Completed || state == Cancelled || state == Timeout;
}

}  // namespace

CPDataManager& CPDataManager::Instance() {
  if (!instance) instance = &Scene::CreateLasting<CPDataManager>("CPDataManager");
  return *instance;
}

bool CPDataManager::WasCPDataLanguageChanged() {
  const std::string stored = Preferences::GetString(kLanguageKey);
  // With nothing stored there is no earlier language to differ from, so the answer is false.
  return !stored.empty() && stored != LanguageName();
}

void CPDataManager::SaveCPDataCachedLanguage() { Preferences::SetString(kLanguageKey, LanguageName()); }

void CPDataManager::RegisterOnBackendDataReceived() {
  if (CPModuleSettings::IsSettingPageOnly()) return;
  KivoBaseEventAggregator::GetEvent<OnCPReceiveDataEvent>().Subscribe(this,
                                                                      &CPDataManager::OnBackendDataReceived);
}

void CPDataManager::Initialize() {
  // A document from the backend may have come before the pages were listening. Then the cache is
  // not read, and the events tell them of it now.
  if (!data) return ProcessCPData(CPDataPersistance::ReadCPDataFromCache(), false);
  OnNewsBackendImagesLoaded.Raise();
  OnPromoBackendImagesLoaded.Raise();
  OnAboutUsBackendImagesLoaded.Raise();
}

void CPDataManager::OnBackendDataReceived(const std::string& json) {
  if (IsAProcessOnGoing()) {
    // Overwrites a document that was already waiting, so only the latest is processed.
    cpJsonDataToProcess = json;
  } else {
    ProcessCPData(json, true);
  }
}

void CPDataManager::ProcessCPData(const std::string& json, bool isFromBackend) {
  if (json.empty()) return KivoLogger::LogWarning(kTag, "JSON string is null or empty");
  // The same text needs no parsing or loading again, for example when the backend sends what was
  // read from the cache; it only has to be confirmed.
  if (json == cpJsonData) {
    if (isFromBackend) ConfirmCPData();
    return;
  }

  try {
    // A parse error is thrown before `data` is assigned, so a text that fails leaves the old
    // document, cpJsonData and the cache as they were.
    data = std::make_shared<CPData>(ParseKnownFields<CPData>(json));
  } catch (const ContentError& error) {
    return KivoLogger::LogError("", fmt::format("Can't deserialize CPData: {}", error.what()));
  }
  cpJsonData = json;
  if (isFromBackend) {
    // Set before WriteCPDataFromBackend, whose Save then covers both the language and the
    // document.
    SaveCPDataCachedLanguage();
    CPDataPersistance::WriteCPDataFromBackend(json);
    isDataFromBackend = true;
  }
  ProcessSpritesForData(data);
}

bool CPDataManager::IsAProcessOnGoing() const {
  return std::ranges::any_of(runningProcessCounts, [](int count) { return count > 0; });
}

void CPDataManager::LaunchSpriteLoadProcess(ProcessType type, std::string_view name, const std::string& url,
                                            PictureCallback onResult) {
  // Counted before anything can call onResult, because an empty address answers within this call
  // and the finish takes the count down again.
  ++RunningProcessCount(type);
  if (url.empty()) {
    isDataFromBackendMissing = true;
    KivoLogger::LogError(kTag, fmt::format("Kivo.CrossPromotion.Data.CPDataManager: URL of {} is empty or "
                                           "NULL, please check the backend configuration!",
                                           name));
    return onResult({});
  }

  const auto useOrDownload = [this, url, onResult = std::move(onResult)](std::optional<std::string> cached) {
    // A cached file that does not decode is treated as absent and downloaded anew.
    if (cached && IsPicture(*cached)) return onResult(std::move(*cached));
    StartRoutine(DownloadSprite(url, onResult));
  };
  KivoBaseCacher& cacher = KivoBaseCacher::Instance();
  // The part after the last slash: "img/logo.png" gives "logo.png". Without a slash, npos + 1
  // wraps to 0 and the whole text is the name.
  const std::string fileName = CacheFileName(url);
  if (!cacher.IsCached(kCacheKey, fileName) ||
      !cacher.ReadFromCache(kCacheKey, fileName, useOrDownload, this)) {
    useOrDownload(std::nullopt);
  }
}

void CPDataManager::SpriteLoadProcessFinish(ProcessType type, PictureBytes bytes, PictureBytes& field) {
  field = std::move(bytes);
  // With an empty address the count can go from 0 to 1 and back before the next load starts, so
  // the event may be raised while other pictures of the page are still to come.
  if (--RunningProcessCount(type) == 0) ImagesLoaded(type).Raise();
  // The exchange empties the slot first, since ProcessCPData may come back to this method before
  // it returns.
  if (cpJsonDataToProcess && !IsAProcessOnGoing())
    ProcessCPData(*std::exchange(cpJsonDataToProcess, std::nullopt), true);
}

void CPDataManager::ConfirmCPData() {
  // It now stands for this language too, so About Us, which has held it back, may show it.
  const bool wasHeldBack = WasCPDataLanguageChanged();
  // Has to follow the check above, which would be false once the current language is stored.
  SaveCPDataCachedLanguage();
  isDataFromBackend = true;
  OnBackendDataReceivedNotification.Raise();
  if (wasHeldBack) OnAboutUsBackendImagesLoaded.Raise();
}

// With three social links About Us counts 3 + 5 = 8 loads, while news and promotion count 2 each.
void CPDataManager::ProcessSpritesForData(const std::shared_ptr<CPData>& record) {
  const auto load = [&](ProcessType type, std::string_view name, const std::string& url,
                        PictureBytes& field) {
    // The copy of `record` keeps `field` alive.
    LaunchSpriteLoadProcess(type, name, url, [this, record, type, &field](PictureBytes bytes) {
      SpriteLoadProcessFinish(type, std::move(bytes), field);
    });
  };
  using enum ProcessType;

  CPDataNewsPage& news = record->newsPage;
  load(NewsPage, "News page sprite", news.newsPageImageUrl, news.newsPageSprite);
  load(NewsPage, "News page popup sprite", news.popUpMsg.image, news.popUpMsg.imageSprite);

  CPDataPromoPage& promo = record->promoPage;
  load(PromoPage, "Promo page sprite", promo.promoImageUrl, promo.promoSprite);
  load(PromoPage, "Promo page popup sprite", promo.popUpMsg.image, promo.popUpMsg.imageSprite);

  CPDataAboutUs& about = record->aboutUs;
  for (CPDataSocialLink& link : about.socialLinks) {
    load(AboutUs, "AboutUs SocialLinks sprites", link.socialImage, link.socialImageSprite);
  }
  load(AboutUs, "AboutUs header sprite", about.headerImage, about.headerSprite);
  CPDataAboutUsBlock& newsletter = about.newsletterBlock;
  load(AboutUs, "AboutUs Newsletter Front sprite", newsletter.frontImage, newsletter.frontSprite);
  load(AboutUs, "AboutUs Newsletter Background sprite", newsletter.bgImage, newsletter.bgSprite);
  CPDataAboutUsBlock& rateUs = about.rateUsBlock;
  load(AboutUs, "AboutUs RateUs Front sprite", rateUs.frontImage, rateUs.frontSprite);
  load(AboutUs, "AboutUs RateUs Background sprite", rateUs.bgImage, rateUs.bgSprite);
}

Routine CPDataManager::DownloadSprite(std::string url, PictureCallback onResult) {
  const KivoBaseWWWRequest request(url, true);
  while (!HasEnded(request)) co_await NextFrame();

  if (request.HasError() || !IsPicture(request.RequestWWW()->Bytes())) {
    KivoLogger::LogWarning(kTag, "CPDataManager was not able to download image: " + url);
    // An empty result still has to be delivered, or the page's count would not reach zero and a
    // waiting document would not be processed.
    onResult({});
    co_return;
  }
  // Stored first, because the result may set off a waiting document that names the same picture.
  const std::string& bytes = request.RequestWWW()->Bytes();
  KivoBaseCacher::Instance().WriteToCache(kCacheKey, CacheFileName(url), bytes);
  onResult(bytes);
}

const Event<>& CPDataManager::ImagesLoaded(ProcessType type) const {
  if (type == ProcessType::NewsPage) return OnNewsBackendImagesLoaded;
  return type == ProcessType::PromoPage ? OnPromoBackendImagesLoaded : OnAboutUsBackendImagesLoaded;
}

}  // namespace Kivo::CrossPromotion
