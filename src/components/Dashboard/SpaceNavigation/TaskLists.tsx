import { useState, type KeyboardEvent } from "react";
import { useTranslation } from "react-i18next";
import { Icon, Skeleton } from "@/cindera";
import { useListCreate, useSpaceLists } from "@/hooks/spaces/useSpaceTreeLevel";
import { ArrowSpace, EmptyRow, Indent, TreeLink, rowClass } from "./rows";
import { paths } from "./tree";

/** A name field in place of "Create List": Enter creates, Escape or leaving it cancels. */
function CreateList({ space, depth }: { space: string; depth: number }) {
  const { t } = useTranslation();
  const create = useListCreate();
  const [editing, setEditing] = useState(false);
  const [name, setName] = useState("");
  const close = () => {
    setEditing(false);
    setName("");
  };
  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Escape") close();
    if (event.key !== "Enter") return;
    event.preventDefault();
    const trimmed = name.trim();
    if (trimmed) void create(space, trimmed);
    close();
  };
  return (
    <li>
      <Indent depth={depth}>
        <ArrowSpace />
        {editing ? (
          <input
            autoFocus
            value={name}
            onChange={(event) => setName(event.target.value)}
            onKeyDown={onKeyDown}
            onBlur={close}
            aria-label={t("space_nav.list_name")}
            placeholder={t("space_nav.list_name")}
            className="border-line bg-surface text-fg focus:border-primary min-w-0 flex-1 rounded-md border px-2 py-1 text-sm outline-none"
          />
        ) : (
          <button type="button" onClick={() => setEditing(true)} className={rowClass(false)}>
            <Icon name="plus" size={14} />
            <span className="truncate">{t("space_nav.create_list")}</span>
          </button>
        )}
      </Indent>
    </li>
  );
}

/** Under a space in the tasks category: its lists, the unassigned tasks and a new list. */
export function TaskLists({ space, route }: { space: string; route: string | undefined }) {
  const { t } = useTranslation();
  const { lists, loading } = useSpaceLists(space);
  return (
    <ul role="group">
      {loading && (
        <EmptyRow depth={1}>
          <Skeleton className="w-24" />
        </EmptyRow>
      )}
      {lists.map((list) => (
        <li key={list.id}>
          <Indent depth={1}>
            <ArrowSpace />
            <TreeLink
              to={paths.list(space, list.id)}
              active={route === list.id}
              icon={<Icon name="tasks" size={14} />}
            >
              {list.name}
            </TreeLink>
          </Indent>
        </li>
      ))}
      <li>
        <Indent depth={1}>
          <ArrowSpace />
          <TreeLink
            to={paths.list(space, "unassigned")}
            active={route === "unassigned"}
            icon={<Icon name="tasks" size={14} />}
          >
            {t("space_nav.list_unassigned")}
          </TreeLink>
        </Indent>
      </li>
      <CreateList space={space} depth={1} />
    </ul>
  );
}
