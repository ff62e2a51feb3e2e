/*
 * Emits, moves and draws particles on the CPU. Update ages the particles and then emits new ones,
 * and CurrentShape turns those alive into one mesh of quads that face the camera. A system goes
 * from Stopped to Emitting, then to RunningOut once a cycle that does not loop ends, and back to
 * Stopped when its last particle is gone. Particles are kept in world space or in the object's
 * space without its scale, and moving, emitting and drawing must agree on which.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/io/resources.h"

namespace {

// The points of the curve are spread evenly over the fractions 0 to 1. For {0, 1, 0} at 0.25 the
// place is 0.5, halfway between the first two points, which gives 0.5. An empty curve gives 1,
// which leaves what it multiplies unchanged.
float Sample(const std::vector<float>& curve, float fraction) {
  if (curve.empty()) return 1;
  const float place = Clamp01(fraction) * float(curve.size() - 1);
  const size_t before = size_t(place);
  return Lerp(curve[before], curve[std::min(before + 1, curve.size() - 1)], place - float(before));
}

Vec2 Heading(float degrees) { return {std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))}; }

const Sprite& Dot() {
  static const std::shared_ptr<Sprite> dot = [] {
    constexpr int kSide = 64;
    Image image(kSide, kSide, PixelFormat::Alpha);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        // 0 at the centre of the image and 1 at the middle of each side. The dot has faded out by
        // 0.95, so the outermost pixels are clear and the quad's edge does not show.
        const float distance = glm::length((Vec2(x, y) + 0.5F) / (kSide / 2.F) - 1.F);
        image.SetPixel(x, y, Color32::From(kWhite.WithAlpha(1 - glm::smoothstep(0.8F, 0.95F, distance))));
      }
    }
    return Sprite::FromTexture(std::make_shared<Texture>(std::move(image), TextureOptions{.mipmaps = true}));
  }();
  return *dot;
}

}  // namespace

RandomRange RandomRange::Read(const Data& data) {
  const Vec2 ends = data.As<Vec2>();
  return {ends.x, ends.y};
}

float RandomRange::Pick() const { return min == max ? min : Random::Range(min, max); }

ParticleSystem::Burst ParticleSystem::Burst::Read(const Data& data) {
  data.AllowOnly({"time", "count"});
  return {data.Get("time", 0.F), data.Get<int>("count")};
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  using Self = ParticleSystem;
  type.Base<Renderer>();
  type.Field("playOnAwake", &Self::playOnAwake).Field("loop", &Self::loop).Field("duration", &Self::duration);
  type.Field("emissionRate", &Self::emissionRate).Field("bursts", &Self::bursts);
  type.Field("maxParticles", &Self::maxParticles).Field("worldSpace", &Self::worldSpace);
  type.Field("shape", &Self::shape)
      .Field("radius", &Self::radius)
      .Field("angle", &Self::angle)
      .Field("box", &Self::box);
  type.Field("lifetime", &Self::lifetime)
      .Field("startSpeed", &Self::startSpeed)
      .Field("startSize", &Self::startSize);
  type.Field("startRotation", &Self::startRotation).Field("spin", &Self::spin);
  type.Field("startColor", &Self::startColor)
      .Field("palette", &Self::palette)
      .Field("sprites", &Self::sprites);
  type.Field("gravity", &Self::gravity).Field("drag", &Self::drag);
  type.Field("sizeOverLife", &Self::sizeOverLife).Field("alphaOverLife", &Self::alphaOverLife);
  type.State("playing", &Self::IsPlaying).State("particleCount", &Self::ParticleCount);
  type.Method("Play", &Self::Play).Method("Stop", &Self::Stop);
  type.Check(&Self::CheckSettings);
}

void ParticleSystem::CheckSettings() const {
  if (duration <= 0) throw ContentError("\"duration\" must be above 0");
  for (const Burst& burst : bursts) {
    if (burst.time < 0 || burst.time >= duration) throw ContentError("a burst must come within \"duration\"");
  }
  for (const auto& sprite : sprites) {
    // All particles are drawn in one mesh with one texture, the first sprite's atlas.
    if (!sprite || sprite->Atlas() != sprites[0]->Atlas())
      throw ContentError("\"sprites\" must share one atlas");
  }
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  // Starts this system alone, where Play would also start those below it.
  if (playOnAwake) StartEmitting();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  state = State::Stopped;
  particles.clear();
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : GetAllInChildren<ParticleSystem>()) system->StartEmitting();
}

void ParticleSystem::Stop() {
  // Particles already in the air live on, as Update moves them in any state, but IsPlaying no
  // longer counts them.
  for (ParticleSystem* system : GetAllInChildren<ParticleSystem>()) system->state = State::Stopped;
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

bool ParticleSystem::IsPlaying() const {
  return std::ranges::any_of(GetAllInChildren<ParticleSystem>(),
                             [](const ParticleSystem* system) { return system->state != State::Stopped; });
}

void ParticleSystem::StartEmitting() {
  // Playing again while emitting does not restart the cycle. From the other states it starts at 0,
  // and particles still alive are kept.
  if (state == State::Emitting) return;
  state = State::Emitting;
  cycleTime = owed = 0;
}

void ParticleSystem::Update() {
  // Moves before emitting, so that new particles are not aged by a frame they were not there for.
  if (!particles.empty()) MoveParticles(Time::Delta());
  if (state == State::Emitting) AdvanceEmission(Time::Delta());
  if (state == State::RunningOut && particles.empty()) state = State::Stopped;
}

void ParticleSystem::MoveParticles(float seconds) {
  const Vec3 down = worldSpace ? -kUp : Rotate(Inverse(Object().Rotation()), -kUp);
  // Exponential, so that the slowing does not depend on the frame rate: two steps of half a second
  // slow as much as one of a whole second.
  const float slowing = std::exp(-drag * seconds);
  for (Particle& particle : particles) {
    particle.velocity = (particle.velocity + down * gravity * seconds) * slowing;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::AdvanceEmission(float seconds) {
  // One pass for each cycle that the frame touches. With a duration of 1, a cycle time of 0.9 and
  // a frame of 0.3 seconds, the first pass covers 0.9 to 1 and the second 0 to 0.2.
  while (seconds > 0 && state == State::Emitting) {
    const float end = std::min(cycleTime + seconds, duration);
    for (const Burst& burst : bursts) {
      // The start counts and the end does not, so a burst on the border between two frames fires
      // once.
      if (burst.time >= cycleTime && burst.time < end) Emit(burst.count);
    }
    // Carries the fraction over: at 1.5 particles a frame, it emits 1, then 2. Particles refused
    // for want of room are not made up for later.
    owed += emissionRate * (end - cycleTime);
    Emit(int(owed));
    owed -= std::trunc(owed);

    seconds -= duration - cycleTime;
    cycleTime = end < duration ? end : 0;
    // A duration of 0 would take nothing off the seconds left, so looping over it would never end.
    if (end == duration && (!loop || duration <= 0)) state = State::RunningOut;
  }
}

void ParticleSystem::Emit(int count) {
  for (count = std::min(count, maxParticles - ParticleCount()); count > 0; --count) {
    const Ray launch = PickLaunch();
    // The object's scale spreads the starting points but does not change the speed, as the
    // direction is only rotated.
    const Vec3 position = Object().WorldMatrix() * Vec4(launch.origin, 1);
    const Quat rotation = Object().Rotation();
    particles.push_back({
        .position = worldSpace ? position : Rotate(Inverse(rotation), position - Object().Position()),
        .velocity = (worldSpace ? Rotate(rotation, launch.direction) : launch.direction) * startSpeed.Pick(),
        .color = palette.empty() ? startColor : startColor * Random::Pick(palette),
        .size = startSize.Pick(),
        .rotation = startRotation.Pick(),
        .spin = spin.Pick(),
        .lifetime = lifetime.Pick(),
        .look = sprites.empty() ? 0 : Random::Int(0, int(sprites.size()) - 1),
    });
  }
}

Ray ParticleSystem::PickLaunch() const {
  if (shape == EmitterShape::Sphere) {
    const Vec3 point = Random::InsideUnitSphere();
    return {point * radius, Normalized(point)};
  }
  if (shape == EmitterShape::Box)
    return {(Vec3{Random::Value(), Random::Value(), Random::Value()} - 0.5F) * box};

  const Vec3 outwards(Heading(Random::Range(0, 360)), 0);
  if (shape == EmitterShape::Circle) return {outwards * radius, outwards};
  // The area within a radius grows with its square, so the root keeps particles from crowding at
  // the centre: a quarter of them start within half the radius.
  const float offCenter = std::sqrt(Random::Value());  // even over the disc
  // The lean grows from none at the centre to the full angle at the rim. With an angle of 30, a
  // particle halfway out leans by 15 degrees.
  const Vec2 lean = Heading(angle * offCenter);
  return {outwards * radius * offCenter, kForward * lean.x + outwards * lean.y};
}

Renderer::Shape ParticleSystem::CurrentShape(Quat cameraRotation) {
  if (particles.empty()) return {};
  const Transform space = worldSpace ? Transform{} : Transform{Object().Position(), Object().Rotation()};
  // The camera's rotation as seen from the particles' space; the matrix returned below turns the
  // quads back into the world.
  const Quat facing = Inverse(space.rotation) * cameraRotation;
  const Vec3 right = Rotate(facing, kRight);
  const Vec3 up = Rotate(facing, kUp);
  const auto spriteOf = [this](int look) -> const Sprite& {
    return sprites.empty() ? Dot() : *sprites[look % sprites.size()];
  };

  // The mesh is reused, so a shape returned earlier shows the new quads after the next call.
  mesh.Clear();
  for (const Particle& particle : particles) AddQuad(particle, spriteOf(particle.look), right, up);
  return {&mesh, space.Matrix(), spriteOf(0).Atlas()};
}

void ParticleSystem::AddAppearances(std::vector<Appearance>& appearances) const {
  // Does not look at the particles, so the texture is reported even before the first one is
  // emitted.
  const Sprite& first = sprites.empty() ? Dot() : *sprites.front();
  if (first.Atlas()) Renderer::AddAppearances(appearances, first.Atlas());
}

void ParticleSystem::AddQuad(const Particle& particle, const Sprite& sprite, Vec3 right, Vec3 up) {
  // A lifetime of 0 counts as fully lived, which avoids dividing by it.
  const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
  // Makes the particle's size the length of the sprite's longer side: a sprite of 2 by 1 at size 3
  // becomes 3 by 1.5, before the curve.
  const float scale =
      particle.size * Sample(sizeOverLife, life) / std::max(sprite.Area().width, sprite.Area().height);
  const Vec2 turn = Heading(particle.rotation) * scale;
  const Vec3 across = right * turn.x + up * turn.y;
  const Vec3 along = up * turn.x - right * turn.y;

  mesh.AddQuad(sprite.Area(), sprite.Uv(),
               particle.color.WithAlpha(particle.color.a * Sample(alphaOverLife, life)));
  // The corners that were just added still lie in the sprite's own plane. Its origin lands on the
  // particle's position and is what the quad turns about.
  for (Vertex& corner : std::span(mesh.EditVertices()).last(4)) {
    corner.position = particle.position + across * corner.position.x + along * corner.position.y;
  }
}
