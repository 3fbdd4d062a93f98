import { useTranslation } from "react-i18next";
import { Avatar, Icon } from "@/cindera";
import type { SpaceTask } from "@/hooks/tasks/useSpaceTasks";
import { colorsIcon } from "@/js/utils/colors";
import { taskDeadline } from "@/js/utils/dates";
import { DUE_COLORS, dueTone, isCompletedState, taskCode, visibleAssignees } from "./taskRow";

function fullName(person: { firstname?: string | null; lastname?: string | null }) {
  return `${person.firstname ?? ""} ${person.lastname ?? ""}`.trim();
}

function Assignees({ people }: { people: NonNullable<SpaceTask["users"]> }) {
  const { t } = useTranslation();
  if (people.length === 0) {
    return (
      <span className="text-fg-subtle" role="img" aria-label={t("tasks_preview.no_assignees")}>
        <Icon name="user" size={16} />
      </span>
    );
  }
  const { shown, more } = visibleAssignees(people);
  return (
    <span
      className="flex items-center -space-x-1.5"
      aria-label={t("tasks_preview.assignees_of", { names: people.map(fullName).join(", ") })}
      role="group"
    >
      {shown.map((person) => (
        <Avatar
          key={person.id}
          src={person.profileImg}
          name={fullName(person)}
          size="xs"
          className="ring-surface ring-2"
        />
      ))}
      {more > 0 && (
        <span className="bg-surface-muted text-fg-muted ring-surface z-10 flex h-5 min-w-5 items-center justify-center rounded-full px-1 text-[10px] font-semibold ring-2">
          +{more}
        </span>
      )}
    </span>
  );
}

/** One task, read-only: state, code and name, space, assignees and due date. */
export function TaskPreviewRow({ task, showSpace }: { task: SpaceTask; showSpace: boolean }) {
  const { t } = useTranslation();
  const state = task.stateProject;
  const completed = isCompletedState(state?.value);
  const code = taskCode(task.project?.name, task.idCode);
  const tone = task.deadline ? dueTone(task.deadline, completed) : null;
  return (
    <li className="border-line hover:bg-surface-hover/60 grid grid-cols-[minmax(0,1fr)_auto] items-center gap-x-4 gap-y-1.5 border-b px-4 py-3 last:border-b-0 sm:grid-cols-[8.5rem_minmax(0,1fr)_auto_5.5rem]">
      <span className="text-fg-muted col-span-2 flex min-w-0 items-center gap-2 text-xs sm:col-span-1">
        <span
          aria-hidden
          className="size-2.5 shrink-0 rounded-sm"
          style={{ background: colorsIcon(state?.icon) }}
        />
        <span className="truncate">{state?.value}</span>
      </span>
      <span className="flex min-w-0 flex-col">
        <span className={completed ? "text-fg-muted truncate line-through" : "truncate"}>
          {code && <span className="text-fg-subtle mr-1.5 text-xs">{code}</span>}
          <span className="font-medium">{task.name}</span>
        </span>
        {(task.parentTask || (showSpace && task.project)) && (
          <span className="text-fg-subtle flex min-w-0 items-center gap-1 text-xs">
            {task.parentTask && (
              <span className="truncate">
                {t("tasks_preview.subtask_of", { name: task.parentTask.name ?? "" })}
              </span>
            )}
            {task.parentTask && showSpace && task.project && <span aria-hidden>·</span>}
            {showSpace && task.project && <span className="truncate">{task.project.name}</span>}
          </span>
        )}
      </span>
      <Assignees people={task.users ?? []} />
      <span
        className="text-fg-muted col-span-2 text-xs sm:col-span-1 sm:text-right"
        style={tone ? { color: DUE_COLORS[tone] } : undefined}
      >
        {task.deadline ? (
          <time dateTime={task.deadline}>{taskDeadline(task.deadline, t)}</time>
        ) : (
          <span className="text-fg-subtle">{t("tasks_preview.no_due_date")}</span>
        )}
      </span>
    </li>
  );
}
