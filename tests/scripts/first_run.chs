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
expect active ScreenInGame/cellItem#0/tfHandTutorial
click ScreenInGame/cellItem#0
expect active ScreenInGame/goBtnNext/tfHandTutorial
click ScreenInGame/goBtnNext
wait 0.6
click ScreenInGame/cellItem#0
expect active ScreenInGame/goBtnCreate/tfHandTutorial
click ScreenInGame/goBtnCreate
wait-until 2 shown ScreenResult
expect user TutorialStep 1
expect hidden ScreenInGame

# The reveal: the action area comes after the stars, only Save for now.
expect inactive ScreenResult/goShowLaterContent
wait-until 12 active ScreenResult/goShowLaterContent
expect text ScreenResult/txtCreatureName "Barking Whisker"
expect text ScreenResult/txtRarity Common
wait 0.6
expect inactive ScreenResult/tfBtnCreate
expect inactive ScreenResult/btnHome
expect active ScreenResult/tfBtnSave/tfHandTutorial

# Save, then close the saved popup: the hand moves to Create more.
click ScreenResult/tfBtnSave
expect ad save_click
expect sound Save
expect shown PopupSaved
expect user TutorialStep 2
expect user savedCreatureList '[{"creatureIndex":1,"type":0}]'
wait 0.4
click PopupSaved/btnOk
wait 0.5
expect hidden PopupSaved
expect active ScreenResult/tfBtnCreate/tfHandTutorial

# Create more: a second creature, now with Home and Settings on the mixing screen.
click ScreenResult/tfBtnCreate
expect ad create_more
expect user TutorialStep 3
wait-until 1 shown ScreenInGame
expect active ScreenInGame/btnHome
click ScreenInGame/cellItem#1
click ScreenInGame/goBtnNext
wait 0.6
click ScreenInGame/cellItem#0
click ScreenInGame/goBtnCreate
wait-until 2 shown ScreenResult
wait-until 12 active ScreenResult/goShowLaterContent
wait 0.6
expect active ScreenResult/tfBtnSave
expect inactive ScreenResult/tfBtnCreate
expect active ScreenResult/tfBtnBattle/tfHandTutorial

# Battle: the team setup screen, the tutorial's battle step done.
click ScreenResult/tfBtnBattle
expect ad battle_click
expect user TutorialStep 4
expect shown ScreenHomeBattle
expect hidden ScreenResult
expect no-log Exception
