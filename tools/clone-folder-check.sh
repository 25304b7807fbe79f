# Sourced by run.sh and test.sh, which call check_clone_folder before they install or build
# anything: a path the build's tools cannot take would otherwise fail minutes into the build.
#
# CMake reads ";" as a list separator, refuses '"', "#", "<" and ">" in the files its rules
# make, turns "\" into "/", and its Qt packages break on "|"; "${" starts a CMake variable;
# Ninja takes a "$" only before a name (as "$HOME"), a blank, ":" or another "$". Brackets,
# quotes ('), blanks (at the end of a name too) and letters of any language build.

# Says in one line what the folder's path holds that cannot be built in and what to do, and
# returns 1; returns 0 when the path builds.
check_clone_folder() {
  local folder=$1 part= character
  for character in ';' '"' '\' '#' '<' '>' '|' $'\n'; do
    if [[ "$folder" == *"$character"* ]]; then
      part=$character
      break
    fi
  done
  # The build folders lie inside: a "$" that ends the clone's name stands before a "/".
  local unnamed_dollar='\$[^A-Za-z0-9_:$ -]'
  if [ -z "$part" ] && [[ "$folder/" =~ $unnamed_dollar ]]; then
    part=${BASH_REMATCH[0]}
  fi
  [ -n "$part" ] || return 0
  local named="'$part'"
  case "$part" in
    $'\n') named="a line break" ;;
    '$/') named="a '\$' that ends a folder's name" ;;
    '$'?) named="'\$' before '${part#\$}'" ;;
  esac
  echo "The clone's folder \"${folder//$'\n'/\\n}\" holds $named, which the build tools cannot take in a path:" \
    "move the clone to a folder whose path holds none (or rename the folder), then start again." >&2
  return 1
}
