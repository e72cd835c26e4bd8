# Team setup has a way back home.
pref set-int frist_open 0
pref set-user '{"startTimeString":"1/1/2026 9:00:00 AM","isVibrationOn":true,"isMusicOn":true,"isSoundOn":true,"savedCreatureList":[{"creatureIndex":1,"type":0}],"savedFavoriteList":[],"unlockedAnimal":[12,13,14,15],"TutorialStep":6}'
wait-until 10 shown ScreenHome
click ScreenHome/btnBattle
wait-until 1 shown ScreenHomeBattle
click ScreenHomeBattle/btnHome
wait-until 1 shown ScreenHome
expect no-log Exception
