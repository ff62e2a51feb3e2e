#pragma once

#include <memory>
#include <vector>

#include "game/shell/ui/page_helper_point.h"

class Template;

/// A row of dots, centred on its object, that shows which page a scroll position is at.
class PagePositionHelper : public Component {
 public:
  static void Describe(Type<PagePositionHelper>& type);

  /// Replaces the dots; `None` only removes them. The positions are those of the first and last page.
  void Initialize(PaginaterType type, int pageCount, float startPosition, float endPosition);
  /// Between two pages both dots are partly lit.
  void SetPointPosition(float currentPosition);
  /// From 0, which hides the row, to 1, which is what `Initialize` gives.
  void SetSize(float size) { Object().SetLocalScale(Vec3(size)); }
  void ResetPoints();

 private:
  std::shared_ptr<Template> pointTemplate;
  float pointDistance = 0.2F;
  std::vector<Ref<PageHelperPoint>> pointList;
  float start = 0;
  float end = 0;
};
