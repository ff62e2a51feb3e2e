#include "toolkit/interaction/props/ortho_screen_align.h"

#include "engine/core/screen.h"

void OrthoScreenAlign::Describe(Type<OrthoScreenAlign>& type) {
  type.Field("align", &OrthoScreenAlign::align).Field("cameraToAlignTo", &OrthoScreenAlign::cameraToAlignTo);
  type.Field("normalScreenWidth", &OrthoScreenAlign::normalScreenWidth);
  type.Field("normalScreenHeight", &OrthoScreenAlign::normalScreenHeight);
  type.Check(&OrthoScreenAlign::CheckCamera);
}

void OrthoScreenAlign::Start() {
  const auto edgeOf = [this](float width) {
    const float x = (Screen::Size().x + (align == AlignSide::Right ? width : -width)) / 2;
    return cameraToAlignTo->ScreenToWorldPoint({x, 0, 0}).x;
  };
  const float normalWidth = Screen::Size().y * normalScreenWidth / normalScreenHeight;
  Object().Translate(kRight * (edgeOf(Screen::Size().x) - edgeOf(normalWidth)));
  // The design edge is not marked with a cube: that would leave a stray object with a collider, which nothing
  // uses, in every level that aligns something.
}

void OrthoScreenAlign::CheckCamera() const {
  if (!cameraToAlignTo) throw ContentError("\"cameraToAlignTo\" is missing");
}
