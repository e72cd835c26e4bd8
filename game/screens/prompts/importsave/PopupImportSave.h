#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "game/data/SaveTransfer.h"
#include "game/shell/PopupBase.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

// Offers a save file dropped onto the window for import. The file is checked whole first: a
// good one is named by what it holds and the player is asked whether it replaces the current
// progress; a bad one changes nothing and says why.
class PopupImportSave : public PopupBase {
public:
    engine::Transform* board = nullptr;
    engine::Text* txtMessage = nullptr;

    // Takes the files dropped onto the window; the last one dropped in a frame is offered.
    void Update() override;
    // Checks the file and, when it reads, asks about it; false (with the reason said) when not.
    bool Offer(const std::filesystem::path& file);

    void OnShow() override;
    void OnHide() override;
    void OnBtnConfirmClick();
    void OnBtnCancelClick();

private:
    void Refuse(const std::filesystem::path& file, const std::string& why);
    void BackToHome();

    std::optional<SaveTransfer::Progress> pending_;
    std::filesystem::path pendingFile_;
};
