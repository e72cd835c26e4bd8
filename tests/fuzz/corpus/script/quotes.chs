pref set-user '{"TutorialStep":6}' # prepared
wait 0.25
wait-until 10 text "ScreenHome/txt \"x\"" ok
click ScreenInGame/cellItem#0
