#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

/// A number drawn anew for each particle. Content files write it as one number or as [min, max].
struct RandomRange {
  RandomRange(float value = 0) : min(value), max(value) {}
  RandomRange(float min, float max) : min(min), max(max) {}
  static RandomRange Read(const Data& data);

  float Pick() const;

  float min;
  float max;
};

/// Where particles start and which way they fly, in the emitter's space:
/// Cone, from a disc of `radius` along +z, leaning out by up to `angle`; Sphere, from within `radius`
/// outwards; Circle, from a ring of `radius` in the x-y plane outwards; Box, from within `box` along +z.
BOOST_DEFINE_ENUM_CLASS(EmitterShape, Cone, Sphere, Circle, Box)

/// Throws out small sprites that face the camera. The object's scale stretches the emitter's shape but not
/// the particles' size or speed. Times are seconds of game time.
class ParticleSystem : public Renderer {
 public:
  /// {"time": 0, "count": 20}
  struct Burst {
    static Burst Read(const Data& data);

    float time = 0;
    int count = 0;
  };

  static void Describe(Type<ParticleSystem>& type);
  ParticleSystem() : Renderer("material/default_sprite") {}

  // These four also reach the systems on the objects below this one.
  /// Starts emitting from the beginning, unless it is emitting already.
  void Play();
  /// Ends the emission; particles in the air finish their lives.
  void Stop();
  /// Removes the particles in the air.
  void Clear();
  /// From `Play` until `Stop`, or until a system that does not loop has run out and its last particle is
  /// gone.
  bool IsPlaying() const;

  /// Adds particles at once, playing or not.
  void Emit(int count);
  int ParticleCount() const { return int(particles.size()); }

  Shape CurrentShape(Quat cameraRotation) override;
  void AddAppearances(std::vector<Appearance>& appearances) const override;

  bool playOnAwake = false;
  bool loop = false;
  float duration = 1;
  /// Particles a second.
  float emissionRate = 0;
  std::vector<Burst> bursts;
  int maxParticles = 500;

  EmitterShape shape = EmitterShape::Cone;
  float radius = 0;
  float angle = 25;
  Vec3 box{1};
  /// Particles stay behind when the emitter moves; otherwise they move with it.
  bool worldSpace = true;

  RandomRange lifetime = 1;
  RandomRange startSpeed = 1;
  /// The length of a particle's longer side.
  RandomRange startSize = 0.2F;
  RandomRange startRotation;
  /// Degrees a second.
  RandomRange spin;
  Color startColor = kWhite;
  /// One of these, if any, multiplies each particle's start colour.
  std::vector<Color> palette;
  /// Each particle takes one; they must share an atlas. With none, particles are round dots.
  std::vector<std::shared_ptr<Sprite>> sprites;

  /// Downward acceleration in world space, in units a second squared.
  float gravity = 0;
  /// The speed falls by a factor of e in 1 / drag seconds.
  float drag = 0;
  /// Factors spread evenly over a particle's life.
  std::vector<float> sizeOverLife;
  std::vector<float> alphaOverLife;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size;
    float rotation;
    float spin;
    float lifetime;
    float age;
    /// Taken modulo the number of sprites.
    int look;
  };

  enum class State { Stopped, Emitting, RunningOut };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void CheckSettings() const;

  void StartEmitting();
  void MoveParticles(float seconds);
  void AdvanceEmission(float seconds);
  Ray PickLaunch() const;
  void AddQuad(const Particle& particle, const Sprite& sprite, Vec3 right, Vec3 up);

  State state = State::Stopped;
  float cycleTime = 0;
  /// The fraction of a particle that the rate has earned so far.
  float owed = 0;
  std::vector<Particle> particles;
  Mesh mesh;
};
