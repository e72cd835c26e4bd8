# A whole session from an empty data folder: the first-run road, a fight won, its replay left
# for home, a known creature's reveal skipped, then the statistics panel from the settings
# and from the collection, whose figures follow what was played.
seed 14

wait-until 10 shown ScreenHome
# Locked buttons say why and change nothing.
click ScreenHome/SHbtnBattleLock
expect sound Click
expect user TutorialStep 0

click ScreenHome/btnCreate
wait-until 1 shown ScreenInGame
click ScreenInGame/cellItem#0
click ScreenInGame/goBtnNext
wait 0.6
click ScreenInGame/cellItem#0
click ScreenInGame/goBtnCreate
wait-until 2 shown ScreenResult
# A first reveal is never skippable.
expect inactive ScreenResult/revealSkip
wait-until 12 active ScreenResult/goShowLaterContent
wait 0.6
click ScreenResult/tfBtnSave
wait 0.4
click PopupSaved/btnOk
wait 0.5

click ScreenResult/tfBtnCreate
wait-until 1 shown ScreenInGame
# The other animal of the first creature: the first animal, its partner then, carries the
# check, and the same creature made again can be skipped (here it is left to run).
click ScreenInGame/cellItem#1
click ScreenInGame/goBtnNext
wait 0.6
expect active ScreenInGame/cellItem#0/goFound
click ScreenInGame/cellItem#0
click ScreenInGame/goBtnCreate
wait-until 2 shown ScreenResult
expect active ScreenResult/revealSkip
wait-until 12 active ScreenResult/goShowLaterContent
wait 0.6
click ScreenResult/tfBtnBattle
wait-until 2 shown ScreenHomeBattle

# A fight won: 100 against 150.
wait 3
drag ScreenHomeBattle/scrollInventory/cellItem#0 ScreenHomeBattle/creatureSlotList#0
wait 1
seed 4
click ScreenHomeBattle/goBtnFight
wait-until 4 shown ScreenFindOpponent
wait-until 12 shown ScreenInGameBattle
wait-until 2 text ScreenInGameBattle/txtTurn "Your Turn"
click ScreenInGameBattle/playerCreatureList#0
click ScreenInGameBattle/enemyCreatureList#0
wait-until 3 text ScreenInGameBattle/txtTurn "Enemy Turn"
wait-until 7 text ScreenInGameBattle/txtTurn "Your Turn"
click ScreenInGameBattle/playerCreatureList#0
click ScreenInGameBattle/enemyCreatureList#0
wait-until 3 text ScreenInGameBattle/txtTurn "End Turn"
wait-until 5 shown PopupWinLose

# Its replay, left for home: "This fight will not count".
wait 0.6
click PopupWinLose/btnReplay
wait-until 2 shown ScreenInGameBattle
wait-until 2 text ScreenInGameBattle/txtTurn "Your Turn"
click ScreenInGameBattle/header/btnHome
wait 0.4
click PopupBackToHome/btnConfirm
wait 0.4
expect shown ScreenHome

# The same creature again, and this time a tap skips its reveal; the end's offers follow.
click ScreenHome/btnCreate
wait-until 1 shown ScreenInGame
click ScreenInGame/cellItem#0
click ScreenInGame/goBtnNext
wait 0.6
expect active ScreenInGame/cellItem#0/goFound
click ScreenInGame/cellItem#0
click ScreenInGame/goBtnCreate
wait-until 2 shown ScreenResult
wait 1
expect active ScreenResult/revealSkip
expect text ScreenResult/revealSkip/txtHint "Tap to skip"
expect inactive ScreenResult/goShowLaterContent
click ScreenResult/revealSkip
expect active ScreenResult/goShowLaterContent
expect inactive ScreenResult/revealSkip
expect text ScreenResult/txtRarity Common
expect user TutorialStep 5
expect pref-int done_rate 1
expect shown PopupMix3
expect shown RateUs
wait 0.5
click RateUs/btnClose
wait 0.5
click PopupMix3/btnClose
wait 0.5

# The panel from the settings.
click ScreenResult/btnSetting
wait 0.5
click PopupSetting/btnStatistics
wait 0.5
expect shown PopupStatistics
expect text PopupStatistics/txtCreations 3
expect text PopupStatistics/txtWon 1
expect text PopupStatistics/txtLost 0
expect text PopupStatistics/txtLeft 1
expect text PopupStatistics/txtStreak 1
expect text PopupStatistics/txtBestStreak 1
expect text PopupStatistics/txtBestPower 100
expect text PopupStatistics/txtMix2List#0 "1 / 35"
expect text PopupStatistics/txtMix2List#1 "0 / 68"
expect text PopupStatistics/txtMix3List#0 "0 / 4"
click PopupStatistics/btnClose
wait 0.5
click PopupSetting/btnExit
wait 0.5

# The same figures from the collection.
click ScreenResult/btnHome
wait-until 1 shown ScreenHome
click ScreenHome/btnCollection
wait-until 2 shown ScreenCollection
click ScreenCollection/btnStatistics
wait 0.5
expect text PopupStatistics/txtCreations 3
expect text PopupStatistics/txtLeft 1
expect no-log Exception
