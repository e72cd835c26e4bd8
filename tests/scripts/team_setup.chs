# Team setup: drag two creatures into the slots, move one, take one out, Fight.
pref set-int frist_open 0
pref set-user '{"startTimeString":"1/1/2026 9:00:00 AM","isVibrationOn":true,"isMusicOn":true,"isSoundOn":true,"savedCreatureList":[{"creatureIndex":12,"type":0},{"creatureIndex":13,"type":0},{"creatureIndex":109,"type":0},{"creatureIndex":7,"type":0},{"creatureIndex":79,"type":0}],"savedFavoriteList":[],"unlockedAnimal":[12,13,14,15],"TutorialStep":6}'
wait-until 10 shown ScreenHome
click ScreenHome/btnBattle
wait-until 2 shown ScreenHomeBattle
expect music Battle_BGM
expect text ScreenHomeBattle/txtPowerTotal 0
expect inactive ScreenHomeBattle/goBtnFight
expect active ScreenHomeBattle/goLockSlot3
expect active ScreenHomeBattle/creatureSlotList#0/label
drag ScreenHomeBattle/cellItem#0 ScreenHomeBattle/creatureSlotList#0
expect text ScreenHomeBattle/txtPowerTotal 300
# A slot's label goes while a card is in it, so the card's dragged, dimmed look hides it.
expect inactive ScreenHomeBattle/creatureSlotList#0/label
expect active ScreenHomeBattle/creatureSlotList#1/label
expect active ScreenHomeBattle/goBtnFight
drag ScreenHomeBattle/cellItem#2 ScreenHomeBattle/creatureSlotList#1
expect text ScreenHomeBattle/txtPowerTotal 800
# Slot 3 is locked until a video is watched.
drag ScreenHomeBattle/cellItem#1 ScreenHomeBattle/creatureSlotList#2
expect log "show popup unlock slot"
expect text ScreenHomeBattle/txtPowerTotal 800
# Between slots, then back into the inventory.
drag ScreenHomeBattle/usingCreatureList#1 ScreenHomeBattle/creatureSlotList#0
expect text ScreenHomeBattle/usingCreatureList#0/txtPower 500
expect text ScreenHomeBattle/usingCreatureList#1/txtPower 300
drag ScreenHomeBattle/usingCreatureList#1 ScreenHomeBattle/bottomRect
expect text ScreenHomeBattle/txtPowerTotal 500
expect active ScreenHomeBattle/creatureSlotList#1/label
expect active ScreenHomeBattle/cellItem#0
click ScreenHomeBattle/goBtnFight
wait-until 1 shown ScreenFindOpponent
expect hidden ScreenHomeBattle
expect no-log Exception
