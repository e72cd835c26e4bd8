# Interstitials once allowed: the Create button's continuation waits for the advertisement to
# close, and a second request inside the interval goes straight through.
pref set-int done_ads 1
pref set-int frist_open 0
pref set-user '{"startTimeString":"1/1/2026 9:00:00 AM","isVibrationOn":true,"isMusicOn":true,"isSoundOn":true,"savedCreatureList":[],"savedFavoriteList":[],"unlockedAnimal":[12,13,14,15],"TutorialStep":6}'
ads interstitial ready
wait-until 10 shown ScreenHome
click ScreenHome/btnCreate
expect ad create_click
expect shown ScreenHome
expect hidden ScreenInGame
ads close
wait-until 1 shown ScreenInGame
expect hidden ScreenHome
click ScreenInGame/btnHome
expect ad back_home
wait-until 1 shown ScreenHome
expect no-log Exception
