#pragma once
#include <string>

#include "game/shell/PopupBase.h"

struct Mix2AnimalItem;
namespace engine {
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

// A creature's description and skill texts, in a scroll view.
class PopupInformation : public PopupBase {
public:
    engine::Text* txtDescription = nullptr;
    engine::Text* txtSkill = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::Transform* board = nullptr;
    bool openFromCollection = false;

    // Callers show the popup first and fill it right after, while the pop-in runs. A
    // three-animal creature is passed as its two-animal base record.
    void SetData(const Mix2AnimalItem* data, bool openFromCollection);
    void Receive(const HandOver& what) override;
    void OnShow() override;
    void OnHide() override;
    void OnBtnCloseClick();

    // Every ">  " becomes ">", scanning once from the left; what a replacement leaves is not
    // scanned again.
    static std::string TrimAfterMarker(const std::string& text);
};
