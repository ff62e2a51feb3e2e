/*
 * Draws the mixture from one stored number, its height, which sets the visible part of the
 * texture, the speed of the scroll, the emission and the animators' parameter. Update does this
 * each frame between StartWorking and StopWorking, while SetHeight itself starts or stops the
 * crumbs and drops. Awake collects the animators and particle systems below the object, so it has
 * to run before calls that play or colour them.
 */
#include "game/gameplay/kitchen/blender/blender_splash.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"

namespace {

constexpr int kColorCount = 3;
constexpr float kRearShade = 0.7F;
constexpr float kLowestTile = 0.1F;  // the part of the texture that shows at height 0
// Between these heights the crumbs and drops keep doing what they do.
constexpr float kShedAbove = 0.3F;
constexpr float kRestBelow = 0.2F;

// The reference may be unset, and then nothing rides. Otherwise the particles become the piece's
// child, centred on it, and so move with it.
void RideOn(ParticleSystem* particles, SceneObject& piece) {
  if (!particles) return;
  particles->Object().SetParent(&piece);
  particles->Object().SetLocalPosition(Vec3(0));
}

}  // namespace

void BlenderSplash::Describe(Type<BlenderSplash>& type) {
  type.Field("minSpeed", &BlenderSplash::minSpeed)
      .Field("maxSpeed", &BlenderSplash::maxSpeed)
      .Field("minEmitRate", &BlenderSplash::minEmitRate)
      .Field("maxEmitRate", &BlenderSplash::maxEmitRate)
      .Field("frontSplash", &BlenderSplash::frontSplash)
      .Field("rearSplash", &BlenderSplash::rearSplash)
      .Field("cookie", &BlenderSplash::cookie)
      .Field("chocolate", &BlenderSplash::chocolate)
      .State("height", &BlenderSplash::height);
}

void BlenderSplash::StartWorking() {
  working = true;
  for (ParticleSystem* particles : splashParticles) {
    particles->Play();
    particles->emissionRate = EmitRate();
  }
}

void BlenderSplash::StopWorking() {
  working = false;
  for (ParticleSystem* particles : splashParticles) particles->Stop();
}

// Shedding is decided here and not in Update, so a piece that has just been added sheds nothing
// until the next call.
void BlenderSplash::SetHeight(float value) {
  height = value;
  if (hasCookie && cookie) Shed(*cookie);
  if (hasChocolate && chocolate) Shed(*chocolate);
}

void BlenderSplash::SetColors(const std::vector<Color>& colors) {
  if (colors.empty()) return;
  // Two colours a and b give the slots a, b, a. An empty list leaves the colours as they are.
  for (int slot = 0; slot < kColorCount; ++slot)
    SetColor(slot + 1, colors[slot < std::ssize(colors) ? slot : 0]);
}

void BlenderSplash::SetHasCookie(SceneObject& addOn) {
  hasCookie = true;
  RideOn(cookie, addOn);
}

void BlenderSplash::SetHasChocolate(SceneObject& addOn) {
  hasChocolate = true;
  RideOn(chocolate, addOn);
}

void BlenderSplash::Awake() {
  for (Animator* animator : GetAllInChildren<Animator>()) animators.emplace_back(animator);
  for (ParticleSystem* particles : GetAllInChildren<ParticleSystem>())
    splashParticles.emplace_back(particles);
}

void BlenderSplash::Update() {
  if (!working) return;
  SetOffset();
  // They throw upwards however their pieces tumble.
  for (const auto& particles : {cookie, chocolate}) {
    // The piece is the parent and turns its child along with it, so the rotation has to be set
    // anew each frame.
    if (particles) particles->Object().SetRotation(FromEuler({270, 0, 0}));
  }
}

void BlenderSplash::SetColor(int index, Color c) {
  const std::string property = fmt::format("_Color{}", index);
  frontSplash->OwnMaterial().SetColor(property, c);
  rearSplash->OwnMaterial().SetColor(property, c * kRearShade);
  // There may be fewer than three systems; then the colours left over reach the surfaces alone.
  if (index <= std::ssize(splashParticles)) splashParticles[index - 1]->startColor = c;
}

void BlenderSplash::SetOffset() {
  const float level = Clamp01(height);
  // At height 0.5 this is 0.55, and the offset below is 0.45. Offset and scale thus add up to 1,
  // which keeps the same edge of the texture in place at each height.
  const float tileY = Lerp(kLowestTile, 1.F, level);
  // The front surface's material holds the scroll position. The rear one is given the same value,
  // so the two cannot drift apart.
  const float scrolled =
      frontSplash->OwnMaterial().MainTextureOffset().x + Time::Delta() * Lerp(minSpeed, maxSpeed, level);
  for (const auto& surface : {frontSplash, rearSplash}) {
    surface->OwnMaterial().SetMainTextureOffset({glm::fract(scrolled), 1 - tileY});
    surface->OwnMaterial().SetMainTextureScale({1, tileY});
  }
  for (Animator* animator : animators) animator->SetFloat("height", height);
  for (ParticleSystem* particles : splashParticles) particles->emissionRate = EmitRate();
}

void BlenderSplash::Shed(ParticleSystem& particles) const {
  if (height > kShedAbove && !particles.IsPlaying()) particles.Play();
  if (height < kRestBelow && particles.IsPlaying()) particles.Stop();
}

float BlenderSplash::EmitRate() const {
  // With rates from -10 to 30, height 0.25 gives 0 and height 0.5 gives 10.
  return std::max(0.F, Lerp(minEmitRate, maxEmitRate, Clamp01(height)));
}
