# Share cards from the result screen and the collection, the settings' Export, and a dropped
# file that is not a save.
pref set-int frist_open 0
pref set-int FirstTimeMix3 1
pref set-user '{"startTimeString":"1/1/2026 9:00:00 AM","isVibrationOn":true,"isMusicOn":true,"isSoundOn":true,"savedCreatureList":[{"creatureIndex":1001,"type":1}],"savedFavoriteList":[],"unlockedAnimal":[12,13,14,15],"TutorialStep":6}'
clock 2027-01-01 10:00
wait-until 10 shown ScreenHome

# Dog + Cat: the Share button comes with the others once the reveal ends.
click ScreenHome/btnCreate
wait-until 1 shown ScreenInGame
click ScreenInGame/cellItem#0
click ScreenInGame/goBtnNext
wait 0.5
click ScreenInGame/cellItem#0
click ScreenInGame/goBtnCreate
wait-until 1 shown ScreenResult
wait-until 15 active ScreenResult/goShowLaterContent
wait 0.6
click ScreenResult/btnShare
expect log "Card saved: cards/Barking-Whisker-20270101-10"
expect log "Clipboard: "
click ScreenResult/btnHome
wait-until 1 shown ScreenHome

# In the collection Share stands with Info, only while a creature is selected.
click ScreenHome/btnCollection
wait-until 1 shown ScreenCollection
expect inactive ScreenCollection/btnShare
click ScreenCollection/cellItem#0
expect active ScreenCollection/btnShare
click ScreenCollection/btnShare
expect log "Card saved: cards/Beatwaddle-20270101-10"
click ScreenCollection/btnHome
wait-until 1 shown ScreenHome

# Export from the settings, and a dropped file that is no save changes nothing.
click ScreenHome/btnSetting
wait 0.5
click PopupSetting/btnExport
expect log "Progress exported: exports/chimeralab-save-20270101-10"
click PopupSetting/btnExit
wait 0.5
drop /nonexistent/save.json
frames 2
expect hidden PopupImportSave
expect shown PopupMessage
expect text PopupMessage/txtMessage "Not imported: the file does not exist."
expect log "Import refused: /nonexistent/save.json does not exist; nothing changed"
