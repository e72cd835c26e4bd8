# The three-animal offer from home, then a three-animal creation to its reveal.
# Interstitials are allowed and filled, so the offer's first Play really shows one.
pref set-int done_ads 1
pref set-int frist_open 0
pref set-int FirstTimeMix3 1
pref set-user '{"startTimeString":"1/1/2026 9:00:00 AM","isVibrationOn":true,"isMusicOn":true,"isSoundOn":true,"savedCreatureList":[],"savedFavoriteList":[],"unlockedAnimal":[12,13,42,44,45,46,47,48,49],"TutorialStep":6}'
ads interstitial ready
wait-until 10 shown ScreenHome
wait 2

# The offer: no video marker before the first Play, which goes through an interstitial.
click ScreenHome/btnMix3
wait-until 1 shown PopupMix3
# The board pops in over 0.3 s.
wait 0.4
expect inactive PopupMix3/board/btnPlay/goADS
click PopupMix3/board/btnPlay
expect ad play_mix
expect pref-int first_time_3 1
expect hidden ScreenInGameMix3
ads close
wait-until 1 shown ScreenInGameMix3
expect hidden ScreenHome
wait 0.4
expect hidden PopupMix3

# Three picks (inside the interstitial interval, so each goes through at once).
click ScreenInGameMix3/scrollContent/content/cellItem#0
expect text ScreenInGameMix3/txtName Drone
click ScreenInGameMix3/goBtnNext
expect ad next_mix3
wait 0.5
expect text ScreenInGameMix3/txtName "Pick an animal"
click ScreenInGameMix3/scrollContent/content/cellItem#4
expect text ScreenInGameMix3/txtName Headphones
click ScreenInGameMix3/goBtnNext
wait 0.5
click ScreenInGameMix3/scrollContent/content/cellItem#2
expect text ScreenInGameMix3/txtName Penguin
expect ad select_mix3
expect active ScreenInGameMix3/goBtnCreate
click ScreenInGameMix3/goBtnCreate
expect ad done_mix3

# The reveal of the three animals' creature.
wait-until 1 shown ScreenResult
expect hidden ScreenInGameMix3
expect text ScreenResult/goShowFirstContent/txtAnimalName "Drone + Headphones + Penguin"
expect active ScreenResult/goShowFirstContent/imgThirdAnimalHolder
wait-until 12 active ScreenResult/goShowLaterContent
expect text ScreenResult/imgCreatureHolder/txtCreatureName Beatwaddle
wait 1
click ScreenResult/goShowLaterContent/tfBtnSave
wait-until 1 shown PopupSaved
expect user savedCreatureList '[{"creatureIndex":1001,"type":1}]'
wait 30
click PopupSaved/board/btnOk
ads close
wait 1

# Create more after a three-animal reveal opens the two-animal screen.
wait 26
click ScreenResult/goShowLaterContent/tfBtnCreate
ads close
wait-until 1 shown ScreenInGame
expect hidden ScreenResult
expect hidden ScreenInGameMix3
expect no-log Exception
