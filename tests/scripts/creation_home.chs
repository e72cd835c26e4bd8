# First run, from an empty data folder: home -> create -> pick two animals -> create.
wait-until 10 shown ScreenHome
expect music BG_MUSIC
expect user TutorialStep 0
expect active ScreenHome/btnCreate
click ScreenHome/btnCreate
expect ad create_click
wait-until 1 shown ScreenInGame
expect hidden ScreenHome
expect text ScreenInGame/txtName "Pick an animal"
expect inactive ScreenInGame/goBtnNext
expect inactive ScreenInGame/goBtnCreate
# First pick: Dog, then Next.
click cellItem#0
expect text ScreenInGame/txtName Dog
expect active ScreenInGame/goBtnNext
click ScreenInGame/goBtnNext
expect sound View_list
expect inactive ScreenInGame/goBtnNext
expect active ScreenInGame/imgSecondAnimalHolder
wait 0.5
# Second pick: Dog's first partner is Cat; a tap on another replaces it.
click cellItem#1
expect text ScreenInGame/txtName Robot
click cellItem#0
expect text ScreenInGame/txtName Cat
expect active ScreenInGame/goBtnCreate
click ScreenInGame/goBtnCreate
expect inactive ScreenInGame/goBtnCreate
# The closing tweens take half a second, then the reveal takes over.
wait-until 1 shown ScreenResult
expect hidden ScreenInGame
expect hidden ScreenHome
expect no-log Exception
