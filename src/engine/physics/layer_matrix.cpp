/*
 * Reads which layers touch into one bit mask per layer; without the file, all of them touch.
 */
#include "engine/physics/layer_matrix.h"

#include "engine/io/resources.h"

LayerMatrix LayerMatrix::Load() {
  constexpr std::string_view kFile = "Physics.json";
  return Within(kFile, [&] {
    const auto file = Resources::ReadData(kFile);
    return file ? Read(file->Root()) : LayerMatrix();
  });
}

LayerMatrix LayerMatrix::Read(const Data& data) {
  LayerMatrix matrix;
  for (const auto& member : data.Members()) {
    const int listed = Layer(member.first).Index();
    const auto mask = data.Get<LayerMask>(member.first);
    matrix.touched[listed].bits &= mask.bits;
    for (int other = 0; other < Layer::kMost; ++other) {
      // Clearing the other layer's bit too keeps the table symmetric: if layer 3 leaves out 5,
      // then 5 loses 3 as well, in whatever order they are listed.
      if ((mask.bits >> other & 1) == 0) matrix.touched[other].bits &= ~(1U << listed);
    }
  }
  return matrix;
}
