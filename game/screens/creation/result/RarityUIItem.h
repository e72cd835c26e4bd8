#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The row of rarity stars with its label, lit one by one at the end of a reveal.
class RarityUIItem : public engine::Component {
public:
    // Index i holds star number i+1.
    std::vector<engine::GameObject*> starList;
    // One effect image per star, same indexing.
    std::vector<engine::Image*> starEffectList;
    engine::Text* txtRarity = nullptr;
    engine::Sprite sprYellowStar;
    engine::Sprite sprRedStar;
    int starValue = 0;

    // Hides the label and keeps the rounded value (an exact half goes to the even neighbour).
    void SetRarity(float rarityValue);
    // Yellow effects for two animals, red for three.
    void SetStarColor(bool isMix2);
    // Starts the star animation; returns its length in seconds (label included).
    float ShowRarity();
    engine::Routine IEShowStar();
    // Star value to RarityEnum.
    static int GetRarity(int rarityValue);

    // The number of stars ShowRarity lights: the star value, at most one per slot.
    int LitStarCount() const;
    // Seconds from ShowRarity to the label.
    float ShowDuration() const;
    // Ends a running star animation at once in its end state (every star of the value lit,
    // the label on show), playing none of its sounds.
    void FinishNow();

private:
    // The wait before star number i, in seconds.
    static double StarDelay(int i) { return (i + 4) / 10.0; }
    engine::Tween labelTimer_;
    engine::RoutineHandle starRoutine_;
};
