/*
 * Shows notices and questions on the packaged pop-ups and records each answer in `heard`, so that
 * one list proves both order and number of the callbacks. A notice can be closed in several ways,
 * a question only by its buttons, and a pop-up already open accepts further callbacks.
 */
#include "framework/base/popup/kivo_generic_message_pop_up.h"
#include "overlay_test.h"

using testing::ElementsAre;
using PopUp = Kivo::Base::KivoGenericMessagePopUp;

namespace {

class PopUpTest : public OverlayTest {
 protected:
  void Tell(const std::string& notice) {
    // The notice is copied into the callback, which runs after the caller's string may have gone.
    PopUp::Show(notice, "OK", [this, notice] { heard.push_back(notice); });
  }
  void Ask() {
    PopUp::ShowTwoButton("More?", "Yes", "No", [this](bool yes) { heard.push_back(yes ? "yes" : "no"); });
  }
};

TEST_F(PopUpTest, ANoticeIsModalAndClosesByButtonBackOrCall) {
  Tell("button");
  EXPECT_FALSE(TouchReachesTheGame());
  Tap("First");
  Tell("back");
  EXPECT_FALSE(PressBack());
  Tell("call");
  PopUp::Close();
  // The second call finds nothing open and must not repeat the callback.
  PopUp::Close();
  EXPECT_THAT(heard, ElementsAre("button", "back", "call"));
  EXPECT_FALSE(PopUp::IsActiveAndVisible());
  EXPECT_TRUE(TouchReachesTheGame());
}

TEST_F(PopUpTest, AQuestionIsAnsweredByItsButtonsAlone) {
  Ask();
  EXPECT_EQ(TextAt("First/Label") + TextAt("Second/Label"), "YesNo");
  Tap("First");
  Ask();
  Tap("Second");
  Ask();
  Tell("notice");
  // The back key brings the notice's callback, but the open question gets neither yes nor no.
  PressBack();
  EXPECT_THAT(heard, ElementsAre("yes", "no", "notice"));
}

TEST_F(PopUpTest, ASecondShowKeepsTheTextsAndEachCallbackComesOnce) {
  Tell("one");
  // The first text stays, while this callback joins the first: one tap runs both, in the order of
  // the calls.
  Tell("two");
  EXPECT_EQ(TextAt("Message"), "one");
  Tap("First");
  EXPECT_THAT(heard, ElementsAre("one", "two"));
}

TEST_F(PopUpTest, ATemplateWithoutItsPartsShowsNothingAndLeavesNothingBehind) {
  // The templates lack first the pop-up, then its UI, then the parts that the UI needs. Each
  // failure logs one line, hence three below.
  for (
      const char* broken :
      {R"({"name": "Stray"})", R"({"name": "Stray", "components": {"KivoGenericMessagePopUp": {}}})",
       R"({"name": "Stray", "components": {"KivoGenericMessagePopUp": {}, "KivoGenericMessagePopUpUI": {}}})"}) {
    resources.Write("KivoGenericOneButtonMessagePopUp.template.json", broken);
    Tell("broken");
    EXPECT_FALSE(PopUp::IsActiveAndVisible()) << broken;
    RunFrames();
    EXPECT_EQ(Scene::FindObject("Stray"), nullptr) << broken;
  }
  EXPECT_EQ(Logged("makes no pop-up"), 3);
  Ask();
  Tap("First");
  EXPECT_THAT(heard, ElementsAre("yes"));
}

}  // namespace
