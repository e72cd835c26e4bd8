#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "game/content/MixType.h"
#include "game/data/CreatureDataItem.h"
#include "game/shell/ScreenBase.h"
#include "game/shell/ui/CellGrid.h"
#include "game/shell/ui/StaggeredReveal.h"

class CreatureUIItem;
struct Mix2AnimalItem;
namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

// The creatures the player kept: a Saved and a Favourites tab over one scrolling grid, the
// selected creature's name and big picture, its texts, and deletion after a confirmation.
// The grid keeps cells only for the rows in view and moves them along as it scrolls, so a
// list of any length opens at the cost of one screenful.
class ScreenCollection : public ScreenBase {
public:
    static constexpr const char* kEmptySavedText = "Nothing saved yet.\nSave a creature you made!";
    static constexpr const char* kPickHintText = "Tap a creature to see it";
    static constexpr const char* kEmptyFavoriteText =
        "No favourites yet.\nMark a creature with the heart!";

    engine::Text* txtName = nullptr;
    engine::Image* imgCreature = nullptr;
    engine::Sprite defaultCreatureSprite;
    CreatureUIItem* cellItem = nullptr;
    engine::GameObject* goFavoriteSelected = nullptr;
    engine::GameObject* goSavedSelected = nullptr;
    engine::ScrollRect* scrollContent = nullptr;
    engine::GameObject* goBtnInfo = nullptr;
    // Shown, like Info, only while a creature is selected.
    engine::GameObject* goBtnDelete = nullptr;
    // The confirmation of Delete: Confirm deletes, Cancel closes it.
    engine::GameObject* goDeletePanel = nullptr;
    engine::Transform* tfDeleteBoard = nullptr;
    engine::Text* txtDeleteMessage = nullptr;
    // "Discovered n / m" over both catalogues.
    engine::Text* txtDiscovered = nullptr;
    // What an empty tab says instead of an empty grid.
    engine::Text* txtEmpty = nullptr;
    // In the name's place while nothing is selected: how to see a creature.
    engine::Text* txtPickHint = nullptr;

    // Makes a clone of the template cell under the given parent, named as given, with its
    // button bound to OnItemClick; the scene supplies it with the template.
    std::function<CreatureUIItem*(engine::GameObject* parent, const std::string& name)> cloneCell;
    CellGrid gridShape;
    // A grid filled anew (the screen shown, a tab, a deletion) shows its cells a row a frame.
    StaggeredReveal reveal;

    // The pool of cloned cells, in grid order; it only grows, up to a screenful and a row.
    std::vector<CreatureUIItem*> creatureUIItemList;
    bool isFavoriteShowing = false;
    // The last selected creature (a catalogue entry); kept after the selection is cleared.
    const Mix2AnimalItem* currentCreature = nullptr;
    // The creatures of the list on show that the catalogues hold, in list order.
    std::vector<const Mix2AnimalItem*> shownCreatureList;
    // Position in shownCreatureList of the selected creature; -1 while none is selected.
    int selectedIndex = -1;
    // The grid row the first pooled cell shows.
    int firstRow = 0;

    void OnInit() override;
    void OnShow() override;
    void Update() override;

    void ShowSavedContent();
    void ShowFavoriteContent();
    void OnItemClick(CreatureUIItem* item);
    void RefreshUI();

    void OnBtnSavedClick();
    void OnBtnFavoriteClick();
    void OnBtnInfoClick();
    // Draws the creature's share card into the data folder.
    void OnBtnShareClick();
    void OnBtnDeleteClick();
    void OnBtnConfirmClick();
    void OnBtnCancelClick();
    void OnBtnSettingClick();
    // The player's statistics, over the collection.
    void OnBtnStatisticsClick();
    void OnBtnHomeClick();
    bool OnBack() override;

    // Moves the pooled cells to the rows in view; the grid calls it as it scrolls.
    void OnGridScroll();
    // Counts the discovered creatures into txtDiscovered.
    void RefreshDiscovered();

    // Mix2 for a creature of exactly two animal ids, else Mix3.
    static MixType MixTypeOf(const Mix2AnimalItem& creature);
    // The cells a screenful of the grid needs: the rows in view and one more, all columns.
    int PoolCapacity() const;

private:
    void FillGrid(const std::vector<CreatureDataItem>& list);
    void ShowCells();
    void ShowTab(bool favorites);
    void CloseDeletePanel();
    const Mix2AnimalItem* Lookup(const CreatureDataItem& entry);
    void IndexCatalogues();

    // Catalogue index to its first entry, built once: the lookups of a long list stay cheap.
    std::unordered_map<int, const Mix2AnimalItem*> mix2ByIndex_, mix3ByIndex_;
    bool indexed_ = false;
};
