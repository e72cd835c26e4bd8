# A first launch from an empty data folder: the loading bar runs, the game scene opens on the
# home screen, and the first-launch key and the default user record are stored.
expect pref-missing frist_open
wait-until 10 shown ScreenHome
expect pref-int frist_open 0
expect hidden ScreenInGame
expect hidden PopupSetting
expect user TutorialStep 0
expect user savedCreatureList '[]'
expect user isVibrationOn true
expect no-log Exception
