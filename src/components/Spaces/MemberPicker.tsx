import { useRef, useState, type KeyboardEvent } from "react";
import { useTranslation } from "react-i18next";
import {
  Avatar,
  Button,
  Input,
  Menu,
  MenuCheckboxItem,
  MenuContent,
  MenuTrigger,
  showToast,
} from "@/cindera";
import { personName, pictureUrl } from "@/hooks/dashboard/records";
import { useCurrentUser } from "@/hooks/users/useCurrentUser";
import { useUsers, type TeamUser } from "@/hooks/users/useUsers";
import { filterMembers, isUnregistered } from "./memberFilter";

export interface MemberPickerProps {
  /** Ids shown as chosen. */
  selected: readonly string[];
  /** Called with a registered member the user chose; the caller adds or removes them. */
  onToggle: (user: TeamUser) => void;
  /** Team members not to list at all. */
  excludeIds?: readonly string[];
}

/** "Add User": the current team's members, searchable by name, chosen one at a time. */
export function MemberPicker({ selected, onToggle, excludeIds }: MemberPickerProps) {
  const { t } = useTranslation();
  const { users } = useUsers();
  const { user: me } = useCurrentUser();
  const [query, setQuery] = useState("");
  const listRef = useRef<HTMLDivElement>(null);
  const searchRef = useRef<HTMLInputElement>(null);
  const alone = users.every((member) => member.id === me?.id);
  const shown = filterMembers(users, query, excludeIds);

  const choose = (member: TeamUser) => {
    if (isUnregistered(member)) {
      showToast({
        variant: "warning",
        title: t("spaces.register_first_title"),
        description: t("spaces.register_first_text"),
      });
      return;
    }
    onToggle(member);
  };

  // The menu reads letters as type-ahead; in the search box they are the search.
  const onSearchKey = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Escape") return;
    event.stopPropagation();
    if (event.key === "ArrowDown") {
      event.preventDefault();
      listRef.current?.querySelector<HTMLElement>('[role="menuitemcheckbox"]')?.focus();
    }
  };

  return (
    <Menu
      onOpenChange={(open) => {
        if (!open) setQuery("");
        // After the menu has put focus on itself: searching is what comes first.
        else requestAnimationFrame(() => searchRef.current?.focus());
      }}
    >
      <MenuTrigger asChild>
        <Button variant="secondary" size="sm" icon="plus">
          {t("spaces.add_user")}
        </Button>
      </MenuTrigger>
      <MenuContent className="w-72">
        {alone ? (
          <p className="text-fg-muted px-2.5 py-2 text-sm">{t("spaces.only_member")}</p>
        ) : (
          <>
            <div className="p-1 pb-2">
              <Input
                ref={searchRef}
                size="sm"
                icon="search"
                value={query}
                placeholder={t("spaces.search_by_name")}
                aria-label={t("spaces.search_by_name")}
                onChange={(event) => setQuery(event.target.value)}
                onKeyDown={onSearchKey}
              />
            </div>
            <div ref={listRef} className="max-h-64 overflow-y-auto">
              {shown.length === 0 && (
                <p className="text-fg-subtle px-2.5 py-2 text-sm">{t("spaces.no_match")}</p>
              )}
              {shown.map((member) => {
                const pending = isUnregistered(member);
                const name = personName(member);
                return (
                  <MenuCheckboxItem
                    key={member.id}
                    checked={selected.includes(member.id)}
                    // Stays open so several people can be chosen in a row.
                    onSelect={(event) => {
                      event.preventDefault();
                      choose(member);
                    }}
                    className={pending ? "text-fg-muted" : undefined}
                  >
                    <span className="flex items-center gap-2">
                      <Avatar src={pictureUrl(member.profileImg)} name={name} size="xs" />
                      <span className="truncate">{name}</span>
                      {pending && (
                        <span className="text-fg-subtle shrink-0 text-xs">
                          {t("spaces.pending")}
                        </span>
                      )}
                    </span>
                  </MenuCheckboxItem>
                );
              })}
            </div>
          </>
        )}
      </MenuContent>
    </Menu>
  );
}
