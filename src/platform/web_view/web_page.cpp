/*
 * Writes the source and the page to a file as plain bytes and reads them back. `PassSource` and
 * `PassPage` name the fields once for both directions, and `Writer` and `Reader` pick an overload
 * for each by its type. The stream holds no names or type marks, so each pair of `Put` and `Get`
 * must agree on order and size.
 */
#include "platform/web_view/web_page.h"

#include <stdexcept>
#include <type_traits>

namespace {

// Pointers would qualify as well, but must not be passed: an address means nothing to the other
// process.
template <class T>
concept Plain = std::is_trivially_copyable_v<T>;

/// Both programs come from one build, so plain values go as they lie in memory.
struct Writer {
  // The comma fold goes from left to right, which fixes the order in the file.
  void operator()(const auto&... values) { (Put(values), ...); }

  void PutBytes(const void* bytes, std::size_t count) {
    // An empty block is skipped because `fwrite` returns 0 for it, which would look like a
    // failure.
    if (count > 0 && std::fwrite(bytes, count, 1, file) != 1)
      throw std::runtime_error("no room for the page");
  }
  void Put(const Plain auto& value) { PutBytes(&value, sizeof value); }
  void Put(const std::string& text) {
    // The length goes first so that the reader can make room: with a `size_t` of 8 bytes, "abc"
    // takes 11.
    Put(text.size());
    PutBytes(text.data(), text.size());
  }
  // The file must not be null. An empty one comes back as empty, not as null, and the two mean
  // different things to the typesetter.
  void Put(const WebFile& bytes) { Put(*bytes); }
  void Put(const Image& image) {
    (*this)(image.Width(), image.Height(), image.Format());
    PutBytes(image.Bytes().data(), image.Bytes().size());
  }
  // Goes field by field, since its string keeps it from being `Plain`.
  void Put(const WebPage::LinkArea& link) { (*this)(link.area, link.link); }
  template <class T>
  void Put(const std::vector<T>& list) {
    Put(list.size());
    for (const T& item : list) Put(item);
  }
  template <class T>
  void Put(const std::map<std::string, T>& map) {
    Put(map.size());
    for (const auto& [key, value] : map) (*this)(key, value);
  }

  std::FILE* file;
};

struct Reader {
  void operator()(auto&... values) { (Get(values), ...); }

  template <class T>
  T Next() {
    T value{};
    Get(value);
    return value;
  }
  void GetBytes(void* bytes, std::size_t count) {
    // The whole block counts as one item, so a partial read gives 0 and throws.
    if (count > 0 && std::fread(bytes, count, 1, file) != 1)
      throw std::runtime_error("the page is cut short");
  }
  void Get(Plain auto& value) { GetBytes(&value, sizeof value); }
  void Get(std::string& text) {
    text.resize(Next<std::size_t>());
    GetBytes(text.data(), text.size());
  }
  void Get(WebFile& bytes) { bytes = std::make_shared<std::string>(Next<std::string>()); }
  void Get(Image& image) {
    // The braces matter: they evaluate the three reads from left to right, where the arguments of
    // a call in parentheses have no fixed order.
    image = Image{Next<int>(), Next<int>(), Next<PixelFormat>()};
    GetBytes(image.Bytes().data(), image.Bytes().size());
  }
  void Get(WebPage::LinkArea& link) { (*this)(link.area, link.link); }
  template <class T>
  void Get(std::vector<T>& list) {
    // Appends, so the list should be empty beforehand.
    for (auto count = Next<std::size_t>(); count > 0; --count) Get(list.emplace_back());
  }
  template <class T>
  void Get(std::map<std::string, T>& map) {
    // The key is read while the argument is worked out, and so before its value.
    for (auto count = Next<std::size_t>(); count > 0; --count) Get(map[Next<std::string>()]);
  }

  std::FILE* file;
};

// `source` binds as const for writing and as mutable for reading.
void PassSource(auto pass, auto& source) { pass(source.url, source.html, source.files, source.viewport); }

void PassPage(auto pass, auto& page) {
  pass(page.strips, page.links, page.places, page.wantedSheets, page.wantedPictures, page.refreshLink,
       page.refreshSeconds);
}

}  // namespace

void WriteTo(std::FILE* file, const WebPageSource& source) { PassSource(Writer{file}, source); }
void WriteTo(std::FILE* file, const WebPage& page) { PassPage(Writer{file}, page); }
void ReadFrom(std::FILE* file, WebPageSource& source) { PassSource(Reader{file}, source); }
void ReadFrom(std::FILE* file, WebPage& page) { PassPage(Reader{file}, page); }
