#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/battle/BattleLogEntry.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

// The scrolling list of the current fight's blows, one row a blow (cloned as logItem#N).
class FightLogList : public engine::Component {
public:
    struct Row {
        engine::GameObject* item = nullptr;
        engine::Text* txtRound = nullptr;
        engine::Text* txtLine = nullptr;
        engine::Text* txtPowers = nullptr;
        engine::GameObject* goKnockOut = nullptr;
    };

    static constexpr float kRowHeight = 180.f;
    static constexpr float kRowSpacing = 12.f;
    static constexpr float kPadding = 16.f;

    engine::ScrollRect* scrollView = nullptr;
    engine::Text* txtEmpty = nullptr;
    // Shown while rows lie beyond the view's bottom or top edge, in the band a cut row leaves.
    engine::GameObject* goMoreBelow = nullptr;
    engine::GameObject* goMoreAbove = nullptr;
    // The layout's row builder; rows are made as the log grows and kept for the next fight.
    std::function<Row(engine::GameObject* parent, const std::string& name)> cloneRow;
    std::vector<Row> rows;

    // One row a blow, in order, the list scrolled to the first.
    void Fill(const std::vector<BattleLogEntry>& log);
    int ShownRows() const { return shown_; }
    // Nothing clips the view, so only rows wholly inside it are drawn; the layout runs it on
    // every scroll.
    void Clip();

    // "Round 3"
    static std::string RoundText(const BattleLogEntry& entry);
    // "Your Night Drake hits enemy Purple Blob for 200."
    static std::string LineText(const BattleLogEntry& entry, const std::string& attackerName,
                                const std::string& targetName);
    // The powers after the blow: "After it: Night Drake 300 · Purple Blob 0"
    static std::string PowersText(const BattleLogEntry& entry, const std::string& attackerName,
                                  const std::string& targetName);
    // The creature's catalogue name, or "creature #N" when the catalogue lacks it.
    static std::string CreatureName(const CreatureDataInfo& info);

private:
    int shown_ = 0;
};
