import { useTranslation } from "react-i18next";
import { Icon, Menu, MenuContent, MenuItem, MenuTrigger, cn } from "@/cindera";
import type { Space } from "@/hooks/spaces/useSpaceData";
import { SpaceTile } from "../SpaceTile";

/** The spaces to switch to: all but the chosen one, the personal space first. */
export function otherSpaces(spaces: readonly Space[], chosen: string): Space[] {
  const others = spaces.filter((space) => space.id !== chosen);
  return [
    ...others.filter((space) => space.isPersonal),
    ...others.filter((space) => !space.isPersonal),
  ];
}

/** "Choose a Space": the space the invitation is for. */
export function SpacePicker({
  spaces,
  space,
  onChoose,
}: {
  spaces: readonly Space[];
  space: Space;
  onChoose: (id: string) => void;
}) {
  const { t } = useTranslation();
  const others = otherSpaces(spaces, space.id);
  const label = t("invite_members.choose", { name: t("spaces.space") });
  return (
    <div className="flex flex-col gap-1.5">
      <span className="text-fg text-sm font-medium">{label}</span>
      <Menu>
        <MenuTrigger asChild disabled={others.length === 0}>
          <button
            type="button"
            aria-label={`${label}: ${space.name ?? ""}`}
            className={cn(
              "border-line-strong bg-surface flex h-11 w-full items-center gap-2.5 rounded-lg border px-2.5 text-left text-sm shadow-xs outline-none",
              "hover:bg-surface-hover focus-visible:ring-ring focus-visible:ring-[3px] disabled:cursor-default disabled:hover:bg-surface",
            )}
          >
            <SpaceTile name={space.name} logo={space.logo} color={space.color} size="sm" />
            <span className="min-w-0 flex-1 truncate font-medium">{space.name}</span>
            {others.length > 0 && <Icon name="chevron-down" size={16} className="text-fg-subtle" />}
          </button>
        </MenuTrigger>
        <MenuContent className="w-(--radix-dropdown-menu-trigger-width)">
          {others.map((entry) => (
            <MenuItem key={entry.id} onSelect={() => onChoose(entry.id)}>
              <span className="flex items-center gap-2.5">
                <SpaceTile name={entry.name} logo={entry.logo} color={entry.color} size="sm" />
                <span className="truncate">{entry.name}</span>
              </span>
            </MenuItem>
          ))}
        </MenuContent>
      </Menu>
    </div>
  );
}
