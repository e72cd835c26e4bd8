# The first-run road from an empty data folder: create, save, create more, then battle, with
# the tutorial's gating and hand pointer checked on the way.

wait-until 10 shown ScreenHome
expect user TutorialStep 0
expect inactive ScreenHome/btnBattle
expect inactive ScreenHome/btnCollection
expect active ScreenHome/btnCreate/tfHandTutorial

# First creature: pick two, create.
click ScreenHome/btnCreate
expect ad create_click
wait-until 1 shown ScreenInGame
expect inactive ScreenInGame/btnHome
expect active ScreenInGame/scrollContent/content/cellItem#0/tfHandTutorial
click ScreenInGame/scrollContent/content/cellItem#0
expect active ScreenInGame/goBtnNext/tfHandTutorial
click ScreenInGame/goBtnNext
wait 0.6
click ScreenInGame/scrollContent/content/cellItem#0
expect active ScreenInGame/goBtnCreate/tfHandTutorial
click ScreenInGame/goBtnCreate
wait-until 2 shown ScreenResult
expect user TutorialStep 1
expect hidden ScreenInGame

# The reveal: the action area comes after the stars, only Save for now.
expect inactive ScreenResult/goShowLaterContent
wait-until 12 active ScreenResult/goShowLaterContent
expect text ScreenResult/imgCreatureHolder/txtCreatureName "Barking Whisker"
expect text ScreenResult/rarityUIItem/txtRarity Common
wait 0.6
expect inactive ScreenResult/goShowLaterContent/tfBtnCreate
expect inactive ScreenResult/goShowLaterContent/btnHome
expect active ScreenResult/goShowLaterContent/tfBtnSave/tfHandTutorial

# Save, then close the saved popup: the hand moves to Create more.
click ScreenResult/goShowLaterContent/tfBtnSave
expect ad save_click
expect sound Save
expect shown PopupSaved
expect user TutorialStep 2
expect user savedCreatureList '[{"creatureIndex":1,"type":0}]'
wait 0.4
click PopupSaved/board/btnOk
wait 0.5
expect hidden PopupSaved
expect active ScreenResult/goShowLaterContent/tfBtnCreate/tfHandTutorial

# Create more: a second creature, now with Home and Settings on the mixing screen.
click ScreenResult/goShowLaterContent/tfBtnCreate
expect ad create_more
expect user TutorialStep 3
wait-until 1 shown ScreenInGame
expect active ScreenInGame/btnHome
click ScreenInGame/scrollContent/content/cellItem#1
click ScreenInGame/goBtnNext
wait 0.6
click ScreenInGame/scrollContent/content/cellItem#0
click ScreenInGame/goBtnCreate
wait-until 2 shown ScreenResult
wait-until 12 active ScreenResult/goShowLaterContent
wait 0.6
expect active ScreenResult/goShowLaterContent/tfBtnSave
expect inactive ScreenResult/goShowLaterContent/tfBtnCreate
expect active ScreenResult/goShowLaterContent/tfBtnBattle/tfHandTutorial

# Battle: the team setup screen, the tutorial's battle step done.
click ScreenResult/goShowLaterContent/tfBtnBattle
expect ad battle_click
expect user TutorialStep 4
expect shown ScreenHomeBattle
expect hidden ScreenResult
expect no-log Exception
