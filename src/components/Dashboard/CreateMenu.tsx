import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router-dom";
import { Button, Menu, MenuContent, MenuItem, MenuSeparator, MenuTrigger } from "@/cindera";
import { useDashboardStore } from "@/components/stores";
import type { Category } from "@/hooks/dashboard/address";
import { useDocCreate } from "@/hooks/docs/useDocCreate";

export interface CreateMenuProps {
  category: Category | null;
  space: string | null;
  /** The route's id: in the docs view, the folder a new doc goes in. */
  folder?: string;
}

// The creation entries a category adds on top; their dialogs are named like the rest.
const VIEW_ENTRIES: Partial<Record<Category, { key: string; modal: string }[]>> = {
  tasks: [{ key: "dashboard.create.list", modal: "tag" }],
  // "New Doc" creates the doc itself; see below.
  docs: [{ key: "dashboard.create.doc_folder", modal: "folder" }],
  files: [
    { key: "dashboard.create.upload", modal: "upload" },
    { key: "dashboard.create.file_folder", modal: "folder" },
  ],
};

const ALWAYS = [
  { key: "dashboard.create.space", modal: "project", icon: "folder" },
  { key: "dashboard.create.task", modal: "task", icon: "tasks" },
  { key: "dashboard.create.event", modal: "event", icon: "calendar" },
  { key: "dashboard.create.message", modal: "privat", icon: "chat" },
] as const;

/** "Create": what the view in sight makes, then what can always be made. */
export function CreateMenu({ category, space, folder }: CreateMenuProps) {
  const { t } = useTranslation();
  const createDoc = useDocCreate();
  const setModal = useDashboardStore((state) => state.setModal);
  const navigate = useNavigate();
  const first = category ? (VIEW_ENTRIES[category] ?? []) : [];
  return (
    <Menu>
      <MenuTrigger asChild>
        <Button icon="plus" block className="justify-start">
          {t("dashboard.create.label")}
        </Button>
      </MenuTrigger>
      <MenuContent className="w-64">
        {category === "docs" && (
          <MenuItem icon="plus" onSelect={() => void createDoc(space, folder ?? null)}>
            {t("dashboard.create.doc")}
          </MenuItem>
        )}
        {first.map((entry) => (
          <MenuItem
            key={entry.key}
            icon="plus"
            onSelect={() => setModal(entry.modal, { category })}
          >
            {t(entry.key)}
          </MenuItem>
        ))}
        {first.length > 0 && <MenuSeparator />}
        {ALWAYS.map((entry) => (
          <MenuItem key={entry.key} icon={entry.icon} onSelect={() => setModal(entry.modal)}>
            {t(entry.key)}
          </MenuItem>
        ))}
        {/* Conversations start in the AI chat view. */}
        <MenuItem icon="sparkles" onSelect={() => navigate("/chats?type=ai")}>
          {t("dashboard.create.conversation_ai")}
        </MenuItem>
      </MenuContent>
    </Menu>
  );
}
