import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router-dom";
import { IconButton, Menu, MenuContent, MenuItem, MenuTrigger, showToast } from "@/cindera";
import { paths, type NavCategory } from "./tree";

/** The "..." menu of a space entry. */
export function SpaceMenu({
  space,
  name,
  category,
}: {
  space: string;
  name: string;
  category: NavCategory;
}) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const path = paths.space(space, category);
  const copyLink = async () => {
    try {
      await navigator.clipboard.writeText(`${window.location.origin}${path}`);
      showToast({ variant: "success", title: t("space_nav.link_copied") });
    } catch (error) {
      console.warn("Copying the space link failed:", error);
    }
  };
  return (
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
        <MenuItem icon="arrow-right" onSelect={() => navigate(path)}>
          {t("space_nav.open")}
        </MenuItem>
        <MenuItem icon="link" onSelect={() => void copyLink()}>
          {t("space_nav.copy_link")}
        </MenuItem>
      </MenuContent>
    </Menu>
  );
}
