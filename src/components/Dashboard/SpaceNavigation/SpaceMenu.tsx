import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router-dom";
import {
  ContextMenu,
  IconButton,
  Menu,
  MenuContent,
  MenuItem,
  MenuSeparator,
  MenuTrigger,
  type MenuPoint,
} from "@/cindera";
import { useDashboardStore } from "@/components/stores";
import type { SidebarSpace } from "@/hooks/spaces/useSidebarSpaces";
import { useSpaceDelete } from "@/hooks/spaces/useSpaceDelete";
import { paths, type NavCategory } from "./tree";

interface SpaceMenuProps {
  space: SidebarSpace;
  category: NavCategory;
}

/** What can be done with a space from the sidebar; the personal space is never left. */
function SpaceMenuItems({ space, category }: SpaceMenuProps) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const setChat = useDashboardStore((state) => state.setChat);
  const setModal = useDashboardStore((state) => state.setModal);
  const { handleDelete } = useSpaceDelete();
  return (
    <>
      <MenuItem icon="arrow-right" onSelect={() => navigate(paths.space(space.id, category))}>
        {t("space_nav.open")}
      </MenuItem>
      <MenuItem icon="chat" onSelect={() => setChat(space.id)}>
        {t("space_nav.open_chat")}
      </MenuItem>
      <MenuItem icon="edit" onSelect={() => setModal("project", space)}>
        {t("space_nav.edit_space")}
      </MenuItem>
      <MenuItem icon="users" onSelect={() => setModal("inviteUser", space.id)}>
        {t("space_nav.invite_users")}
      </MenuItem>
      {!space.isPersonal && (
        <>
          <MenuSeparator />
          <MenuItem icon="logout" danger onSelect={() => handleDelete(space)}>
            {t("space_nav.leave_space")}
          </MenuItem>
        </>
      )}
    </>
  );
}

/**
 * A space entry's menu: from its "..." button (not on the personal space) and,
 * for every entry, at the point of a right-click or from the keyboard's menu key.
 */
export function SpaceMenu({
  space,
  category,
  contextAt,
  onContextClose,
}: SpaceMenuProps & { contextAt: MenuPoint | null; onContextClose: () => void }) {
  const { t } = useTranslation();
  const name = space.name ?? "";
  return (
    <>
      {!space.isPersonal && (
        <Menu>
          <MenuTrigger asChild>
            <IconButton
              icon="more"
              size="sm"
              aria-label={t("space_nav.more", { name })}
              className="size-6 opacity-0 group-focus-within:opacity-100 group-hover:opacity-100 data-[state=open]:opacity-100"
            />
          </MenuTrigger>
          <MenuContent>
            <SpaceMenuItems space={space} category={category} />
          </MenuContent>
        </Menu>
      )}
      <ContextMenu at={contextAt} onClose={onContextClose} label={t("space_nav.more", { name })}>
        <SpaceMenuItems space={space} category={category} />
      </ContextMenu>
    </>
  );
}
