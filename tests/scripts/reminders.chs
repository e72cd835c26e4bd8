# A first launch on a Friday morning at the end of June plans the month's reminders and stores
# the month and year planned; the weekend days are traced as they are planned.
clock 2024-06-28 10:00
expect pref-missing monthNoti
expect pref-missing YeahNoti
wait-until 10 shown ScreenHome
expect pref-int monthNoti 6
expect pref-int YeahNoti 2024
expect log "===date: Saturday"
expect log "===date: Sunday"
expect no-log "could not schedule a reminder"
expect no-log "no reminder texts are set"
expect no-log NotificationConfig
