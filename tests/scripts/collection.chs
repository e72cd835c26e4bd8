# Create and save two creatures, then browse the collection: select, read the texts, delete
# one, switch tabs, go home.
pref set-int frist_open 0
pref set-int FirstTimeMix3 1
pref set-user '{"startTimeString":"1/1/2026 9:00:00 AM","isVibrationOn":true,"isMusicOn":true,"isSoundOn":true,"savedCreatureList":[],"savedFavoriteList":[],"unlockedAnimal":[12,13,14,15],"TutorialStep":6}'
wait-until 10 shown ScreenHome

# The first creature: Dog + Cat, saved and marked as a favourite.
click ScreenHome/btnCreate
wait-until 1 shown ScreenInGame
click ScreenInGame/cellItem#0
click ScreenInGame/goBtnNext
wait 0.5
click ScreenInGame/cellItem#0
expect text ScreenInGame/txtName Cat
click ScreenInGame/goBtnCreate
wait-until 1 shown ScreenResult
wait-until 15 active ScreenResult/goShowLaterContent
wait 0.6
expect active ScreenResult/goNewCreature
click ScreenResult/tfBtnSave
wait-until 1 shown PopupSaved
wait 0.4
click PopupSaved/btnOk
wait-until 1 hidden PopupSaved
click ScreenResult/btnFavorite
expect user savedFavoriteList '[{"creatureIndex":1,"type":0}]'

# The second: Dog + Hen, saved only.
click ScreenResult/tfBtnCreate
wait-until 1 shown ScreenInGame
click ScreenInGame/cellItem#0
click ScreenInGame/goBtnNext
wait 0.5
click ScreenInGame/cellItem#2
expect text ScreenInGame/txtName Hen
click ScreenInGame/goBtnCreate
wait-until 1 shown ScreenResult
wait-until 15 active ScreenResult/goShowLaterContent
wait 0.6
click ScreenResult/tfBtnSave
wait-until 1 shown PopupSaved
wait 0.4
click PopupSaved/btnOk
wait-until 1 hidden PopupSaved
expect user savedCreatureList '[{"creatureIndex":1,"type":0},{"creatureIndex":2,"type":0}]'
click ScreenResult/btnHome
wait-until 1 shown ScreenHome

# The collection opens on Saved with nothing selected.
click ScreenHome/btnCollection
wait-until 2 shown ScreenCollection
expect text ScreenCollection/txtDiscovered "Discovered 2 / 262"
expect text ScreenCollection/txtName ""
expect inactive ScreenCollection/goBtnInfo
expect active ScreenCollection/cellItem#1

# Select the second, read its texts.
click ScreenCollection/cellItem#1
expect text ScreenCollection/txtName "Feathered Fetcher"
expect active ScreenCollection/cellItem#1/goSelected
click ScreenCollection/goBtnInfo
wait-until 1 shown PopupInformation
wait 0.4
click PopupInformation/board/btnClose
wait-until 1 hidden PopupInformation

# Delete it: Cancel first, then Confirm.
click ScreenCollection/goBtnDelete
expect active ScreenCollection/goDeletePanel
wait 0.4
click ScreenCollection/btnCancel
expect inactive ScreenCollection/goDeletePanel
expect user savedCreatureList '[{"creatureIndex":1,"type":0},{"creatureIndex":2,"type":0}]'
click ScreenCollection/goBtnDelete
wait 0.4
expect text ScreenCollection/txtDeleteMessage "Delete Feathered Fetcher from Saved?"
click ScreenCollection/btnConfirm
expect inactive ScreenCollection/goDeletePanel
expect user savedCreatureList '[{"creatureIndex":1,"type":0}]'
expect inactive ScreenCollection/cellItem#1
expect inactive ScreenCollection/goBtnInfo

# Favourites still hold the first creature; the count of discoveries is unchanged.
click ScreenCollection/btnFavorite
expect sound View_list
expect active ScreenCollection/cellItem#0
expect inactive ScreenCollection/cellItem#1
expect text ScreenCollection/txtDiscovered "Discovered 2 / 262"
click ScreenCollection/btnHome
wait-until 1 shown ScreenHome
expect hidden ScreenCollection
expect no-log Exception
