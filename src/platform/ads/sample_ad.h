#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/record_fields.h"
#include "engine/scene/component.h"

class Sprite;
class UiImage;
class UiText;

/// What one sample ad advertises, all of it made up.
struct SampleAdMotif {
  std::string title;
  std::shared_ptr<Sprite> picture;
  Color color;
};
BOOST_DESCRIBE_STRUCT(SampleAdMotif, (), (title, picture, color))

/// The face of a stand-in network's banner or card. It outlives levels, as a real ad's view would.
class SampleAd : public Component {
 public:
  static void Describe(Type<SampleAd>& type);

  /// Each banner, and each card, has the motif after that of the one before.
  static SampleAd& ShowBanner(bool onTop);
  static SampleAd& ShowCard(std::string_view network);

  /// It is off the screen within this call.
  void Remove();

 private:
  static SampleAd& Show(std::string_view templateName, std::size_t turn);

  std::vector<SampleAdMotif> motifs;
  Ref<UiImage> background, picture;
  Ref<UiText> title;
  Ref<UiText> source;  // names the network; on a card only
};
