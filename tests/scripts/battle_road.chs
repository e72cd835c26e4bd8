# From an empty data folder through the first-run tutorial to a finished fight: one creature
# saved, dragged into the first slot, Fight, the matchmaking, turns until the enemy has none
# left, the win popup and its fight log, Replay straight into the same fight, then home
# through the back-to-home popup.
seed 14

wait-until 10 shown ScreenHome

click ScreenHome/btnCreate
wait-until 1 shown ScreenInGame
click ScreenInGame/scrollContent/content/cellItem#0
click ScreenInGame/goBtnNext
wait 0.6
click ScreenInGame/scrollContent/content/cellItem#0
click ScreenInGame/goBtnCreate
wait-until 2 shown ScreenResult

wait-until 12 active ScreenResult/goShowLaterContent
wait 0.6

click ScreenResult/goShowLaterContent/tfBtnSave
wait 0.4
click PopupSaved/board/btnOk
wait 0.5

click ScreenResult/goShowLaterContent/tfBtnCreate
wait-until 1 shown ScreenInGame
click ScreenInGame/scrollContent/content/cellItem#1
click ScreenInGame/goBtnNext
wait 0.6
click ScreenInGame/scrollContent/content/cellItem#0
click ScreenInGame/goBtnCreate
wait-until 2 shown ScreenResult
wait-until 12 active ScreenResult/goShowLaterContent
wait 0.6

click ScreenResult/goShowLaterContent/tfBtnBattle
wait-until 2 shown ScreenHomeBattle
expect user TutorialStep 4

# Team setup: the one saved creature into the first slot.
wait 3
drag ScreenHomeBattle/bottomRect/scrollInventory/content/cellItem#0 ScreenHomeBattle/creatureSlotList#0
expect active ScreenHomeBattle/goBtnFight
wait 1
# The opponent is drawn when Fight is pressed: seeded here, so the draws of the road before
# it (particles, sounds) do not change who the enemy is.
seed 4
click ScreenHomeBattle/goBtnFight
wait-until 1 shown ScreenFindOpponent

# Matchmaking: the enemy row, the badge, then the battle by itself.
wait-until 4 active ScreenFindOpponent/matchingEffectController
wait-until 5 active ScreenFindOpponent/readyEffectController
expect active ScreenFindOpponent/txtEnemyPowerTotal
expect text ScreenFindOpponent/txtEnemyPowerTotal 150
wait-until 4 shown ScreenInGameBattle
expect hidden ScreenFindOpponent
expect text ScreenInGameBattle/tfShake/txtTurn "Start battle"

# 100 against 150: the player opens, 100 off; the enemy's 50 back; the player's 50 kills.
wait-until 2 text ScreenInGameBattle/tfShake/txtTurn "Your Turn"
expect text ScreenInGameBattle/tfShake/txtTutorial "Select your creature"
click ScreenInGameBattle/tfShake/playerHolder/playerCreatureList#0
expect text ScreenInGameBattle/tfShake/txtTutorial "Select target to attack"
click ScreenInGameBattle/tfShake/enemyHolder/enemyCreatureList#0
wait-until 2 text ScreenInGameBattle/tfShake/enemyHolder/enemyCreatureList#0/imgCardPower/txtPower 50
expect sound Fight
wait-until 1 text ScreenInGameBattle/tfShake/txtTurn "Enemy Turn"
wait-until 7 text ScreenInGameBattle/tfShake/txtTurn "Your Turn"
expect text ScreenInGameBattle/tfShake/playerHolder/playerCreatureList#0/imgCardPower/txtPower 50
click ScreenInGameBattle/tfShake/playerHolder/playerCreatureList#0
click ScreenInGameBattle/tfShake/enemyHolder/enemyCreatureList#0
wait-until 2 text ScreenInGameBattle/tfShake/txtTurn "End Turn"
expect log "Shiw win here"
expect log "knock-out"
wait-until 4 shown PopupWinLose
expect hidden ScreenInGameBattle
expect active PopupWinLose/board/goWinContent
expect inactive PopupWinLose/board/goLoseContent
expect text PopupWinLose/board/playerCreatureList#0/imgCardPower/txtPower 100

# The fight log: three blows.
wait 0.6
click PopupWinLose/board/btnLog
expect active PopupWinLose/goFightLog
expect text PopupWinLose/goFightLog/board/scrollLog/content/logItem#0/txtRound "Round 1"
expect text PopupWinLose/goFightLog/board/scrollLog/content/logItem#2/txtRound "Round 3"
click PopupWinLose/goFightLog/board/btnCloseLog
expect inactive PopupWinLose/goFightLog

# Replay: the same fight again, straight to the battle.
click PopupWinLose/board/btnReplay
wait-until 2 shown ScreenInGameBattle
expect hidden ScreenFindOpponent
expect text ScreenInGameBattle/tfShake/enemyHolder/enemyCreatureList#0/imgCardPower/txtPower 150
wait-until 2 text ScreenInGameBattle/tfShake/txtTurn "Your Turn"

# Home through the back-to-home popup, after its pop-out.
click ScreenInGameBattle/header/btnHome
wait 0.4
expect shown PopupBackToHome
click PopupBackToHome/board/btnConfirm
expect ad yes_back
wait 0.4
expect shown ScreenHome
expect hidden ScreenInGameBattle
expect hidden PopupBackToHome
wait 6
expect hidden PopupWinLose
expect no-log Exception
