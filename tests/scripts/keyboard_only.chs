# From an empty data folder to a won fight with keys only: the tutorial's two creations, a
# save, team setup (a card carried into a slot), Fight, the matchmaking and every blow.
seed 14
wait-until 10 shown ScreenHome
frames 2
expect focused ScreenHome/btnCreate
expect inactive ScreenHome/btnBattle

# First creature: the first animal, Next, its first partner, Create.
key enter
expect ad create_click
wait-until 1 shown ScreenInGame
frames 2
expect focused ScreenInGame/cellItem#0
key enter
expect active ScreenInGame/goBtnNext
key up
expect focused ScreenInGame/goBtnNext
key enter
wait 0.6
expect focused ScreenInGame/cellItem#0
key enter
key up
expect focused ScreenInGame/goBtnCreate
key enter
wait-until 2 shown ScreenResult
expect user TutorialStep 1

# The reveal: focus waits for the action area and lands on Save.
wait-until 12 active ScreenResult/goShowLaterContent
wait 0.6
expect focused ScreenResult/tfBtnSave
key enter
expect ad save_click
expect sound Save
expect shown PopupSaved
wait 0.4
expect focused PopupSaved/btnOk
key enter
wait 0.5
expect hidden PopupSaved
expect user savedCreatureList '[{"creatureIndex":1,"type":0}]'
# Back where it was before the popup; Create more is to its right.
expect focused ScreenResult/tfBtnSave
key right
expect focused ScreenResult/tfBtnCreate
key enter
expect ad create_more

# Second creature: the second animal and its first partner.
wait-until 1 shown ScreenInGame
frames 2
key right
expect focused ScreenInGame/cellItem#1
key enter
key up
key enter
wait 0.6
key enter
key up
expect focused ScreenInGame/goBtnCreate
key enter
wait-until 2 shown ScreenResult
wait-until 12 active ScreenResult/goShowLaterContent
wait 0.6
key tab
expect focused ScreenResult/tfBtnBattle
key enter
expect ad battle_click
expect user TutorialStep 4
expect shown ScreenHomeBattle

# Team setup: Enter picks the card up, the floating card shows it over slot 1, Enter drops.
frames 2
expect focused ScreenHomeBattle/cellItem#0
key enter
expect focused ScreenHomeBattle/creatureSlotList#0
expect active ScreenHomeBattle/holdingItem
key enter
expect inactive ScreenHomeBattle/holdingItem
expect text ScreenHomeBattle/txtPowerTotal 100
expect focused ScreenHomeBattle/usingCreatureList#0
key down
expect focused ScreenHomeBattle/goBtnFight
seed 4
key enter
wait-until 1 shown ScreenFindOpponent
wait-until 12 shown ScreenInGameBattle
expect text ScreenFindOpponent/txtEnemyPowerTotal 150

# 100 against 150: the player opens, 100 off; the enemy's 50 back; the player's 50 kills.
wait-until 3 text ScreenInGameBattle/txtTurn "Your Turn"
frames 1
expect focused ScreenInGameBattle/playerCreatureList#0
key enter
expect text ScreenInGameBattle/txtTutorial "Select target to attack"
expect focused ScreenInGameBattle/enemyCreatureList#0
key enter
wait-until 2 text ScreenInGameBattle/enemyCreatureList#0/txtPower 50
wait-until 1 text ScreenInGameBattle/txtTurn "Enemy Turn"
wait-until 7 text ScreenInGameBattle/txtTurn "Your Turn"
wait 0.1
expect focused ScreenInGameBattle/playerCreatureList#0
key enter
key enter
wait-until 2 text ScreenInGameBattle/txtTurn "End Turn"
expect log "Shiw win here"
wait-until 4 shown PopupWinLose
expect active PopupWinLose/goWinContent
wait 0.4
expect focused PopupWinLose/btnNext
expect no-log Exception
