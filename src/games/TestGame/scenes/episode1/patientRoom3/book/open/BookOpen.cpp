// The book reader: an overlay that shows an open book, for every book of the
// episode's rooms. The long books are leafed through two pages at a time with
// the page corners, or opened at a typed page in the field at the top; the
// others show a single picture. Closing the book gives the room beneath its own
// way back again.
#include <memory>
#include <string>
#include <vector>

#include "Tandril/Framework.h"
#include "games/TestGame/scenes/episode1/Episode1.h"
#include "games/TestGame/scenes/episode1/EpisodeScreen.h"
#include "games/TestGame/scenes/episode1/patientRoom3/book/open/Book.h"
#include "games/TestGame/scenes/hud/HudEvents.h"
#include "games/TestGame/scenes/photoAlbum/AlbumEvents.h"
#include "platform/device/SystemInfo.h"
#include "platform/display/Stage.h"
#include "platform/display/Text.h"
#include "platform/widgets/Widgets.h"

namespace brimvale {

namespace {

using platform::Millis;

constexpr auto folder = "scenes/episode1/patientRoom3/book/open/";
constexpr Millis buttonRest{500}, fieldDelay{500};

class BookOpen final : public EpisodeScreen {
 public:
  BookOpen(tandril::Scene& scene, EpisodeServicesRef services)
      : EpisodeScreen(scene),
        services_(std::move(services)),
        book_(bookFor(callbacks().Game_GetFlag("Ep1_PatientRoom3_CurrentBookIndex"))) {
    listening_.push_back(tandril().engine().events().listen<SubmitButtonPressedEvent>(
        [this](const SubmitButtonPressedEvent&) { submitButtonPressed(); }));
  }

  void load(const tandril::Value&) override {
    setOverlayBackTarget("Ep1_PatientRoom3_BookPile");
    play("pageTurn");
    if (book_.number == 5) info("Ep1_StartingRoom_Book", Millis{2000});

    left_ = pageLabel();
    right_ = pageLabel();
    const double w = left_->width(), h = left_->height();
    left_->x = 120 + w / 2 + drawnOffset();
    right_->x = 360 - w / 2 + drawnOffset();
    left_->y = right_->y = 320 - 1.5 * h;

    showPage(current_);
    fieldTimer_ = after(fieldDelay, [this] { createTextField(); });

    drawBackground();
    if (book_.singlePicture()) {
      left_->alpha = right_->alpha = 0;
      for (const char* button : {"previousPageButton", "nextPageButton"}) {
        if (tandril::SceneElement* e = element(button)) e->hide();
      }
    }

    platform::Stage& stage = tandril().engine().stage();
    touches_ = stage.watchTouches([this](const platform::TouchEvent& e) {
      // A touch on the field itself is the player typing.
      if (field_ && field_->bounds().contains({e.x, e.y})) return;
      if (e.phase == platform::TouchPhase::Ended || e.phase == platform::TouchPhase::Cancelled) {
        dismissKeyboard();
      }
    });
    auto& events = tandril().engine().events();
    listening_.push_back(
        events.listen<PhotoAlbumOpenedEvent>([this](const PhotoAlbumOpenedEvent&) { destroyTextField(); }));
    listening_.push_back(
        events.listen<PhotoAlbumClosedEvent>([this](const PhotoAlbumClosedEvent&) { createTextField(); }));
  }

  void onSceneElementPress(tandril::SceneElement& e, double, double, std::int64_t,
                           platform::DisplayObject*) override {
    if (e.name == "previousPageButton") {
      turn(-2);
    } else if (e.name == "nextPageButton") {
      turn(2);
    }
  }

  void onOverlaySceneRemoved(const std::string&) override { callbacks().HUD_ShowElement("backButton"); }

 private:
  // Takes the keyboard from the field, which closes an on-screen keyboard.
  void dismissKeyboard() const {
    if (services_->framework) services_->framework->widgets().setKeyboardFocus(nullptr);
  }

  // The open book in its light of the moment, behind everything of the reader.
  // It is all there is: nothing beneath it hears a touch.
  void drawBackground() {
    auto next = drawPicture(std::string(folder) + "back" + std::to_string(backIndex_) + ".png", 480, 360);
    if (!next) return;
    next->toBack();
    if (background_) background_->removeSelf();
    background_ = next;
    backgroundTouch_ = background_->onTouch([](const platform::TouchEvent&) { return true; });
    backgroundTap_ = background_->onTap([](const platform::TapEvent&) { return true; });
  }

  std::shared_ptr<platform::Text> pageLabel() const {
    auto label = tandril().newText("0", "American Typewriter", 16, 0, 0, platform::TextAlign::Center,
                                   &scene().getVisual());
    label->setColor(platform::Color::bytes(0, 0, 0, 150));
    return label;
  }

  // Shows the spread that holds the page.
  void showPage(long long page) {
    current_ = book_.spreadOf(page);
    left_->setText(std::to_string(current_));
    right_->setText(std::to_string(current_ + 1));

    for (const auto& picture : onShow_) picture->removeSelf();
    onShow_.clear();
    bool any = false;
    for (const PagePicture& p : book_.pictures) {
      if (p.pageNumber != current_ && p.pageNumber != current_ + 1) continue;
      any = true;
      if (auto picture = drawPicture(folder + p.image, p.width, p.height)) onShow_.push_back(picture);
    }
    if (!any) {
      // Every spread without a picture of its own shows the plain print; kept, so
      // that the spread finds it again.
      book_.pictures.push_back({static_cast<int>(current_), "pageBlank.png", 307, 73});
      if (auto picture = drawPicture(std::string(folder) + "pageBlank.png", 307, 73))
        onShow_.push_back(picture);
    }
    // The page numbers stay above the pictures.
    left_->toFront();
    right_->toFront();
    if (book_.number == 1 && current_ == 798) setFlag("Ep1_BookClueRevealed");
    if (field_) field_->setText(std::to_string(current_));
  }

  void turn(int by) {
    if (!canChangePage_) return;
    canChangePage_ = false;
    after(buttonRest, [this] { canChangePage_ = true; });
    dismissKeyboard();
    if (book_.singlePicture()) return;

    const long long before = current_;
    current_ = std::clamp<long long>(current_ + by, 1, book_.lastPage);
    if (current_ == before || (before == book_.lastPage - 1 && current_ == book_.lastPage)) return;
    callbacks().Audio_PlaySFX("pageTurn");
    backIndex_ = backIndex_ == 1 ? 2 : 1;
    drawBackground();
    showPage(current_);
  }

  void createTextField() {
    fieldTimer_.cancel();
    if (book_.singlePicture() || field_ || !services_->framework) return;
    auto& cb = callbacks();
    cb.HUD_ShowElement("bookPageSelection");
    const std::string model(tandril().services().system.model());
    const bool android = cb.System_IsAndroid();
    platform::TextFieldOptions options;
    options.width = 90;
    options.height = 25;
    options.x = 240 + 30 + 45 + drawnOffset();
    options.y = 2.5 + 12.5 - (model == "iPad" ? 20 : 0);
    options.font = "Helvetica";
    options.fontSize = model == "iPhone" ? 13 : android ? 14 : 18;
    options.inputType = platform::InputType::Number;
    options.text = std::to_string(current_);
    options.listener = [this](const platform::TextFieldEvent& e) {
      if (e.phase == platform::TextFieldPhase::Submitted || e.phase == platform::TextFieldPhase::Ended)
        submit();
    };
    if (model == "iPad") {
      if (tandril::SceneElement* strip = cb.HUD_GetElement("bookPageSelection")) strip->y = 0;
    }
    field_ = services_->framework->widgets().newTextField(std::move(options));
    if (android) {
      after(fieldDelay, [this] {
        if (!field_) return;
        if (tandril::SceneElement* submit = callbacks().HUD_GetElement("submitButton")) submit->alpha = 1;
      });
    }
  }

  // Applies the typed page; text that is no page leaves the spread as it is and
  // is replaced by the page shown.
  void submit() {
    if (!field_) return;
    // The page on show, as the field was given it, is no new page: the last spread
    // starts at the odd page 999, which read again would step back a spread.
    if (field_->text() == std::to_string(current_)) {
      dismissKeyboard();
      return;
    }
    if (const auto page = typedPage(field_->text())) {
      if (book_.spreadOf(*page) != current_) callbacks().Audio_PlaySFX("pageTurn");
      current_ = *page;
    }
    showPage(current_);
    dismissKeyboard();
  }

  void submitButtonPressed() {
    dismissKeyboard();
    submit();
  }

  void hideSubmitButton() const {
    if (tandril::SceneElement* submit = callbacks().HUD_GetElement("submitButton")) submit->alpha = 0;
  }

  void destroyTextField() {
    fieldTimer_.cancel();
    callbacks().HUD_HideElement("bookPageSelection");
    hideSubmitButton();
    if (field_) field_->removeSelf();
    field_.reset();
  }

  void leave() override {
    destroyTextField();
    if (book_.door) {
      setBackTargetThroughDoor(*book_.door);
    } else {
      setBackTarget(book_.backTarget);
    }
    if (!book_.backButtonShown) callbacks().HUD_HideElement("backButton");
    touches_.reset();
    listening_.clear();
    backgroundTouch_.reset();
    backgroundTap_.reset();
    play("putDownBook");
  }

  EpisodeServicesRef services_;
  Book book_;
  long long current_ = 1;
  int backIndex_ = 1;
  bool canChangePage_ = true;
  std::shared_ptr<platform::Text> left_, right_;
  std::shared_ptr<platform::Picture> background_;
  std::vector<std::shared_ptr<platform::Picture>> onShow_;
  std::shared_ptr<platform::TextField> field_;
  platform::TimerHandle fieldTimer_;
  platform::Subscription touches_, backgroundTouch_, backgroundTap_;
  std::vector<platform::Subscription> listening_;
};

}  // namespace

void registerBookOpen(tandril::SceneCodeRegistry& registry, const EpisodeServicesRef& services) {
  registry.add("scenes.episode1.patientRoom3.book.open.main", tandril::SceneCodeRegistry::defaultClass,
               [services](tandril::Scene& scene) { return std::make_unique<BookOpen>(scene, services); });
}

}  // namespace brimvale
