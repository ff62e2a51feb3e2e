/*
 * Turns one page's HTML into painted strips, link areas and named places, or into a list of the
 * style sheets that it still lacks. Control runs both ways: `Run` hands the HTML to litehtml,
 * which calls back here for sheets, pictures, addresses and sizes, and those callbacks fill `page`
 * as they go. Nothing is fetched: a file that the source lacks is noted as wanted, for the caller
 * to supply in another run. Links and places are gathered after the layout, since they need its
 * boxes.
 */
#include "platform/web_view/typesetter/typesetter.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/text.h"
#include "engine/io/url.h"
#include "platform/web_view/typesetter/default_style_sheet.h"
#include "platform/web_view/typesetter/page_painter.h"
#include "platform/web_view/web_view_message.h"

namespace {

// What lies beyond these is left out.
constexpr int kMaxPagePixels = 16 << 20;
constexpr int kMaxPageHeight = 32000;
constexpr int kMaxPicturePixels = 24 << 20;  // of all pictures together
constexpr std::size_t kMaxLinkAreas = 4000;
constexpr std::size_t kMaxLinkLength = 2048;

/// The half of litehtml's container that knows the page's address, its files and its viewport.
class Typesetter final : public PagePainter {
 public:
  explicit Typesetter(const WebPageSource& source)
      : PagePainter(source.viewport.scale), source(source), baseUrl(source.url) {}

  // Good for one call, since `page` is moved out at the end.
  WebPage Run() {
    litehtml::context styles;
    styles.load_master_stylesheet(kDefaultStyleSheet);
    // Parsing already calls `import_css`, so the wanted sheets are known when this returns.
    const auto document = litehtml::document::createFromUTF8(ValidText(*source.html).c_str(), this, &styles);
    // A layout without its sheets would be thrown away. The pictures noted so far go along, so
    // that both kinds can be fetched in one round.
    if (!page.wantedSheets.empty()) return std::move(page);

    document->render(Client().width);
    const WebViewport& viewport = source.viewport;
    // The area limit gives way to the height limit on narrow viewports: 1024 pixels wide allows
    // 16384 rows, while 400 would allow 41943 and is held to 32000. The width must not be zero.
    const int maxHeight = std::min(kMaxPagePixels / viewport.width, kMaxPageHeight);
    const int height = int(std::min(float(document->height()) * viewport.scale, float(maxHeight)));
    // A page shorter than the viewport is still painted to the viewport's full height.
    page.strips =
        Paint(*document, {viewport.width, std::max(height, viewport.height)}, WebPage::kStripHeight);
    if (document->root()) CollectLinks(*document->root(), "");
    return std::move(page);
  }

 private:
  // Called for its effect: the picture is decoded into `pictures` or noted as wanted.
  void load_image(const char* reference, const char* base, bool) override { FindPicture(reference, base); }

  void get_image_size(const char* reference, const char* base, litehtml::size& size) override {
    cairo_surface_t* picture = FindPicture(reference, base);
    size.width = picture ? cairo_image_surface_get_width(picture) : 0;
    size.height = picture ? cairo_image_surface_get_height(picture) : 0;
  }

  /// `base` comes as that of the importing sheet, and leaves as that of the imported one.
  void import_css(std::string& text, const std::string& reference, std::string& base) override {
    // Set before the early return below, because references inside the imported sheet are relative
    // to that sheet and not to the page.
    base = AddressOf(reference, base.c_str());
    // This also keeps a missing sheet from being listed as wanted twice, as `FindFile` does not
    // look for duplicates.
    if (!imported.insert(base).second) return;  // sheets may import each other
    if (const WebFile file = FindFile(base, page.wantedSheets)) text = ValidText(*file);
  }

  litehtml::element::ptr create_element(const char* tag, const litehtml::string_map& attributes,
                                        const litehtml::document::ptr&) override {
    const auto value = [&](const char* name) { return attributes.contains(name) ? attributes.at(name) : ""; };
    if (std::string_view(tag) == "meta" && ToLower(value("http-equiv")) == "refresh")
      ReadRefresh(value("content"));
    // Null leaves the making of the element to litehtml; the tag was merely looked at.
    return nullptr;
  }

  void set_base_url(const char* reference) override {
    // An unusable address leaves the earlier base in force. `CollectLinks` runs after parsing, and
    // so resolves against the final one.
    if (const std::string url = AddressOf(reference ? reference : ""); !url.empty()) baseUrl = url;
  }

  void get_client_rect(litehtml::position& client) const override { client = Client(); }

  void get_media_features(litehtml::media_features& media) const override {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = Client().width;
    media.height = media.device_height = Client().height;
    media.color = 8;
    media.resolution = 96;
  }

  void get_language(std::string&, std::string&) const override {}
  void set_caption(const char*) override {}
  void set_cursor(const char*) override {}
  void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const char*, const litehtml::element::ptr&) override {}

  // The viewport in CSS pixels, which is what litehtml lays out in: 1080 screen pixels at a scale
  // of 2.5 make 432.
  litehtml::position Client() const {
    const auto measure = [this](int pixels) {
      return int(std::lround(float(pixels) / source.viewport.scale));
    };
    return {0, 0, measure(source.viewport.width), measure(source.viewport.height)};
  }

  /// Empty unless it is an http or https address.
  std::string AddressOf(std::string_view reference, const char* base = nullptr) const {
    if (reference.empty() || reference.size() > kMaxLinkLength) return "";
    // A null or empty `base` means the page's own. The length is tested again below because a
    // short reference can resolve to a long address.
    const std::string url = Url::Resolve(base && *base ? base : baseUrl, Trim(reference));
    const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
    return isWeb && url.size() <= kMaxLinkLength ? url : "";
  }

  /// Empty when it leads nowhere that a page may lead.
  std::string LinkOf(std::string_view reference) const {
    if (reference.size() > kMaxLinkLength) return "";
    reference = Trim(reference);
    // Places within the page and messages must not be resolved, or they would turn into web
    // addresses.
    const bool asItIs = reference.starts_with('#') || WebViewMessage::Parse(reference);
    return asItIs ? std::string(reference) : AddressOf(reference);
  }

  /// Null when the source lacks it; then it is added to `wanted`.
  WebFile FindFile(const std::string& url, std::vector<std::string>& wanted) const {
    // A file that could not be had is present but empty, so it is returned here and not asked for
    // again.
    if (const auto found = source.files.find(url); found != source.files.end()) return found->second;
    // Counts the files already given along with this list: with 60 given, it takes four more.
    const bool hasRoom = source.files.size() + wanted.size() < WebPage::kMaxFiles;
    if (!url.empty() && hasRoom) wanted.push_back(url);
    return nullptr;
  }

  cairo_surface_t* FindPicture(const char* reference, const char* base) override {
    // The entry is made even when no picture comes of it, so a second request gets the same null
    // at once and the address is noted as wanted no more than once. The map owns the surfaces;
    // callers get a borrowed pointer.
    const auto [entry, isNew] = pictures.try_emplace(AddressOf(reference ? reference : "", base));
    if (!isNew) return entry->second.get();

    const WebFile file = FindFile(entry->first, page.wantedPictures);
    // With a sheet missing nothing will be painted, so decoding would be wasted; `FindFile` has
    // noted the address by then. The sum is tested before decoding, so the picture that crosses
    // the limit is still kept.
    if (!file || !page.wantedSheets.empty() || picturePixels >= kMaxPicturePixels) return nullptr;
    if (const auto image = Image::Decode(*file)) {
      picturePixels += image->Width() * image->Height();
      entry->second = ToSurface(*image);
    }
    return entry->second.get();
  }

  /// From "5" or "5; url=target". The first one counts.
  void ReadRefresh(const std::string& content) {
    // A refresh whose target `LinkOf` refused leaves the link empty, and so lets a later one
    // count.
    if (!page.refreshLink.empty()) return;
    const std::size_t separator = content.find_first_of(";,");
    std::string_view target =
        separator == content.npos ? "" : Trim(std::string_view(content).substr(separator + 1));
    if (ToLower(target.substr(0, 4)) == "url=") target = Trim(target.substr(4));
    // Keeps what lies between the quotes: for 'a' the closing one is at 2, which gives a length of
    // 1. Without a closing quote the length is huge and the rest is taken.
    if (target.starts_with('\'') || target.starts_with('"'))
      target = target.substr(1, target.find(target[0], 1) - 1);
    // Without a target the page reloads itself.
    page.refreshLink = target.empty() ? source.url : LinkOf(target);
    // The number ends at the first character that is not a digit, so "5; url=target" gives 5.
    page.refreshSeconds = float(std::strtol(content.c_str(), nullptr, 10));
  }

  /// A link's area is that of its element and of every word and box within it.
  void CollectLinks(const litehtml::element& element, std::string link) {
    // Leaves out everything within the element too, places included.
    if (element.get_display() == litehtml::display_none) return;
    const char* reference = element.get_attr("href");
    // `link` is a copy, so the change reaches this element's descendants but not its siblings. An
    // `a` whose address is refused clears the link that it would have inherited.
    if (reference && std::string_view(element.get_tagName()) == "a") link = LinkOf(reference);

    litehtml::position box = element.get_placement();
    // The placement is that of the content alone; padding and border widen it to the box that the
    // reader sees.
    box += element.get_paddings();
    box += element.get_borders();
    const Vec4 area = Vec4(box.x, box.y, box.width, box.height) * source.viewport.scale;
    if (!link.empty() && element.is_visible() && page.links.size() < kMaxLinkAreas) {
      // Added before the children, so that inner areas come later in the list and lie on top.
      page.links.push_back({{area[0], area[1], area[2], area[3]}, link});
    }
    if (const char* id = element.get_attr("id"); id && page.places.size() < kMaxLinkAreas) {
      // When an id occurs twice, the first one stays.
      page.places.emplace(id, area.y);
    }
    for (int child = 0; child < int(element.get_children_count()); ++child) {
      CollectLinks(*element.get_child(child), link);
    }
  }

  // Borrowed, so the source must outlive the typesetter.
  const WebPageSource& source;
  std::string baseUrl;
  std::set<std::string> imported;
  std::map<std::string, Surface> pictures;
  int picturePixels = 0;
  WebPage page;
};

}  // namespace

WebPage Typeset(const WebPageSource& source) { return Typesetter(source).Run(); }
