/*
 * Lays out a row of dots and lights them by how far a scroll position has come from the first page
 * to the last. Initialize stores the range that SetPointPosition works with, so it comes first.
 */
#include "game/shell/ui/page_position_helper.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/template.h"

void PagePositionHelper::Describe(Type<PagePositionHelper>& type) {
  type.Field("pointTemplate", &PagePositionHelper::pointTemplate)
      .Field("pointDistance", &PagePositionHelper::pointDistance);
}

void PagePositionHelper::Initialize(PaginaterType type, int pageCount, float startPosition,
                                    float endPosition) {
  ResetPoints();
  // A size left over from the previous row would otherwise carry over to this one.
  SetSize(1);
  if (type == PaginaterType::None) return;
  start = startPosition;
  end = endPosition;
  for (int page = 0; page < pageCount; ++page) {
    // Three pages give offsets of -1, 0 and 1 times pointDistance, and four give -1.5, -0.5, 0.5
    // and 1.5.
    const Vec3 position = Object().Position() + kRight * (((1 - pageCount) / 2.F + page) * pointDistance);
    auto* point =
        pointTemplate->Instantiate({.parent = &Object(), .position = position}).Get<PageHelperPoint>();
    point->Initlalize(type);
    pointList.emplace_back(point);
  }
}

void PagePositionHelper::SetPointPosition(float currentPosition) {
  const float lastPage = static_cast<float>(pointList.size()) - 1;
  // A fractional page: with five dots from 0 to 10, position 3 gives 1.2, which lights dot 1 to
  // 0.8 and dot 2 to 0.2. Equal ends would divide by zero and count as page 0.
  const float page = end == start ? 0 : (currentPosition - start) / (end - start) * lastPage;
  // The small margin keeps a rounding error at the first page from turning its dot off.
  const bool beforeFirstPage = page < -1e-4F;
  for (int index = 0; index < std::ssize(pointList); ++index) {
    pointList[index]->SetBlend(beforeFirstPage ? 0 : std::max(0.F, 1 - std::abs(page - index)));
  }
}

void PagePositionHelper::ResetPoints() {
  for (const PageHelperPoint* point : pointList) point->Object().Destroy();
  pointList.clear();
}
