#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Kivo::Base {

/// The lasting object on which all tasks run.
class KivoBaseTaskManager : public Component {
 public:
  class KivoBaseTaskState : public std::enable_shared_from_this<KivoBaseTaskState> {
   public:
    KivoBaseTaskState(Routine routine, const Tracked* owner) : routine(std::move(routine)), owner(owner) {}

    /// True when the task was stopped.
    Event<bool> Finished;

    void Start();
    /// Starts the task and lasts as long as it does.
    Routine StartAndWait();
    void Stop();

    bool Running() const { return running; }

    bool paused = false;

   private:
    static Routine CallWrapper(std::shared_ptr<KivoBaseTaskState> task);

    Routine routine;
    Ref<const Tracked> owner;
    Ref<RunningRoutine> wrapper;
    bool started = false, running = false, stopped = false;
  };

  static std::shared_ptr<KivoBaseTaskState> CreateTask(Routine routine, const Tracked* owner = nullptr);

 private:
  static KivoBaseTaskManager& Instance();
};

/// A routine that needs no component, and can be paused. It runs on without this handle, until it ends,
/// is stopped or loses its `owner`.
class KivoBaseTask {
 public:
  KivoBaseTask(Routine routine, bool autoStart, const Tracked* owner = nullptr);

  /// The first step comes in the next frame. A task runs once.
  void Start() { task->Start(); }
  /// No further step runs; `Finished` follows in the next frame.
  void Stop() { task->Stop(); }
  void Pause() { task->paused = true; }
  void Unpause() { task->paused = false; }

  bool Running() const { return task->Running(); }
  bool Paused() const { return task->paused; }

  const std::shared_ptr<KivoBaseTaskManager::KivoBaseTaskState> task;
  Event<bool>& Finished = task->Finished;
};

}  // namespace Kivo::Base
