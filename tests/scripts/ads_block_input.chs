# While an advertisement is on screen it takes every tap, as the desktop panel does: a press
# of Battle neither reaches the home screen below nor asks for a second advertisement, and
# Create's continuation runs once, when the advertisement closes.
pref set-int done_ads 1
pref set-int frist_open 0
pref set-user '{"startTimeString":"1/1/2026 9:00:00 AM","isVibrationOn":true,"isMusicOn":true,"isSoundOn":true,"savedCreatureList":[{"creatureIndex":1,"type":0}],"savedFavoriteList":[],"unlockedAnimal":[12,13,14,15],"TutorialStep":6}'
ads interstitial ready
wait-until 10 shown ScreenHome
click ScreenHome/btnCreate
expect ad create_click
tap ScreenHome/btnBattle
expect ad create_click
wait 1
expect shown ScreenHome
expect hidden ScreenInGame
expect hidden ScreenHomeBattle
ads close
wait-until 1 shown ScreenInGame
expect hidden ScreenHomeBattle
expect no-log Exception
