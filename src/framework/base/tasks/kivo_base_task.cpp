#include "framework/base/tasks/kivo_base_task.h"

#include <utility>

#include "engine/scene/scene.h"

namespace Kivo::Base {

using KivoBaseTaskState = KivoBaseTaskManager::KivoBaseTaskState;

KivoBaseTaskManager& KivoBaseTaskManager::Instance() {
  static Ref<KivoBaseTaskManager> instance;
  if (!instance) instance = &Scene::CreateLasting<KivoBaseTaskManager>("KivoBaseTaskManager");
  return *instance;
}

std::shared_ptr<KivoBaseTaskState> KivoBaseTaskManager::CreateTask(Routine routine, const Tracked* owner) {
  Instance();
  return std::make_shared<KivoBaseTaskState>(std::move(routine), owner);
}

void KivoBaseTaskState::Start() {
  if (std::exchange(started, true)) return;
  running = true;
  wrapper = Instance().StartRoutine(CallWrapper(shared_from_this()));
}

Routine KivoBaseTaskState::StartAndWait() {
  Start();
  for (const Ref<RunningRoutine> awaited = wrapper; awaited;) co_await NextFrame();
}

void KivoBaseTaskState::Stop() {
  stopped = true;
  running = false;
}

Routine KivoBaseTaskState::CallWrapper(std::shared_ptr<KivoBaseTaskState> task) {
  do {
    co_await NextFrame();
    if (task->owner.Expired()) task->Stop();
  } while (task->running && (task->paused || task->routine.Advance()));
  task->running = false;
  task->Finished.Raise(task->stopped);
}

KivoBaseTask::KivoBaseTask(Routine routine, bool autoStart, const Tracked* owner)
    : task(KivoBaseTaskManager::CreateTask(std::move(routine), owner)) {
  if (autoStart) Start();
}

}  // namespace Kivo::Base
