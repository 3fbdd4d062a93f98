/**
 * The full name as the sign-up field shows it: lower case, with the first
 * letter of every space-separated word in upper case. Runs of spaces stay.
 */
export function titleCase(text: string): string {
  return text
    .toLowerCase()
    .split(" ")
    .map((word) => {
      const [first = "", ...rest] = Array.from(word);
      return first.toUpperCase() + rest.join("");
    })
    .join(" ");
}

/**
 * Splits the trimmed full name at its first space: "Ann  Lee" gives "Ann" and
 * " Lee". One word gives the last name " ".
 */
export function splitAtFirstSpace(fullname: string): { firstname: string; lastname: string } {
  const name = fullname.trim();
  const space = name.indexOf(" ");
  if (space === -1) return { firstname: name, lastname: " " };
  return { firstname: name.slice(0, space), lastname: name.slice(space + 1) };
}
