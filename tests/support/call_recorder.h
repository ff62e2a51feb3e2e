/*
 * Records calls made by method name, as text in `notes` or numbers in `values`, and runs `onCall`
 * after each entry is stored, so the callback already sees it.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Answers calls by name and keeps what they brought.
class CallRecorder : public Component {
 public:
  static void Describe(Type<CallRecorder>& type) {
    type.Method("Done", &CallRecorder::Done).Method("Note", &CallRecorder::Note);
    type.Method("Value", &CallRecorder::Value).Method("Take", &CallRecorder::Take);
  }

  void Done() { Note("done"); }
  void Note(const std::string& text) {
    notes.push_back(text);
    if (onCall) onCall();
  }
  void Value(float value) {
    values.push_back(value);
    if (onCall) onCall();
  }
  // Goes through Note, so `onCall` runs here too; a null object is noted as "gone".
  void Take(SceneObject* object) { Note(object ? object->name : "gone"); }

  std::vector<std::string> notes;
  std::vector<float> values;
  /// Runs within each call.
  std::function<void()> onCall;
};
