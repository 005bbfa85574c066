#!/usr/bin/env bash
# "Help..." shows the Russian text, then the same in English, in a box
# captioned with the program's title, closed by Escape or Enter, and
# changes nothing.
source "$(dirname "$0")/harness.sh"

# The fifth line sends the player to the guide beside the program, whose
# last section says how to report a problem.
help_text=$'Программа меняет только внешний облик героев игры,\rвсе остальное - как раньше... :-)\rНе действует на уровни с вождением автомобиля!!!\rПрограмма разработана Arvenol\'ом\rКак сообщить о проблеме: последний раздел readme.txt из архива Qorvel\r\rThe program changes only the outward look of the game\'s heroes,\reverything else is as before... :-)\rIt has no effect on the levels in which a car is driven!!!\rThe program was made by Arvenol\rTo report a problem: the last section of readme.txt in Qorvel\'s zip'

begin_case
make_game
start_qorvel
find_window
before=$(actors_digest)
lists=$(read_lists)

for key in Escape Return; do
  click_at "${help_button[@]}"
  find_box
  read_box
  check_equal "the help box's caption" Qorvel "$box_caption"
  check_equal "the help box's icon" "no icon" "$box_icon"
  check_equal "the help box's buttons" OK "$box_buttons"
  check_equal "the help text" "$help_text" "$box_text"
  [ "$key" = Escape ] && screenshot help-box "$box_x" "$box_y" "$box_width" "$box_height"
  press_in_box "$key"
  box_gone
  still_running
done

check_equal "the actors folder after Help" "$before" "$(actors_digest)"
check_equal "the lists after Help" "$lists" "$(read_lists)"
click_at "${exit_button[@]}"
wait_for_exit
check_game_not_started
