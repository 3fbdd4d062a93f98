import { useTranslation } from "react-i18next";
import { Button, Icon, Skeleton } from "@/cindera";
import { useSpaceTasks } from "@/hooks/tasks/useSpaceTasks";
import { TaskPreviewRow } from "./TaskPreviewRow";

export interface TasksPreviewProps {
  /** The space in view; null for all spaces. */
  space: string | null;
  /** A list id, "unassigned", or undefined for every task of the space. */
  list?: string;
}

function LoadingRows() {
  return (
    <ul aria-hidden className="flex flex-col">
      {[0, 1, 2, 3, 4].map((row) => (
        <li
          key={row}
          className="border-line flex items-center gap-4 border-b px-4 py-3.5 last:border-b-0"
        >
          <Skeleton width="6rem" />
          <Skeleton className="flex-1" />
          <Skeleton shape="circle" className="size-5" />
          <Skeleton width="3.5rem" />
        </li>
      ))}
    </ul>
  );
}

/** A read-only list of the tasks in view, until the board and list views arrive. */
export default function TasksPreview({ space, list }: TasksPreviewProps) {
  const { t } = useTranslation();
  const { tasks, loading, error, refetch } = useSpaceTasks({ space, list });

  let body;
  if (loading) {
    body = (
      <div role="status" aria-label={t("tasks_preview.loading")}>
        <LoadingRows />
      </div>
    );
  } else if (error) {
    body = (
      <div role="alert" className="flex flex-col items-center gap-3 px-6 py-10 text-center">
        <p className="text-fg-muted text-sm">{t("tasks_preview.error")}</p>
        <Button variant="secondary" size="sm" onClick={() => void refetch()}>
          {t("tasks_preview.retry")}
        </Button>
      </div>
    );
  } else if (tasks.length === 0) {
    body = (
      <div className="flex flex-col items-center gap-2 px-6 py-12 text-center">
        <span className="bg-primary-soft text-primary flex size-11 items-center justify-center rounded-xl">
          <Icon name="tasks" size={22} />
        </span>
        <p className="font-medium">{t("tasks_preview.empty")}</p>
        <p className="text-fg-muted max-w-xs text-sm">
          {t(space === null ? "tasks_preview.empty_all" : "tasks_preview.empty_space")}
        </p>
      </div>
    );
  } else {
    body = (
      <ul aria-labelledby="tasks-preview-title" className="flex flex-col">
        {tasks.map((task) => (
          <TaskPreviewRow key={task.id} task={task} showSpace={space === null} />
        ))}
      </ul>
    );
  }

  return (
    <section
      aria-labelledby="tasks-preview-title"
      className="bg-surface border-line flex w-full max-w-4xl flex-col self-start overflow-hidden rounded-2xl border shadow-sm"
    >
      <header className="border-line flex flex-wrap items-center justify-between gap-2 border-b px-4 py-3">
        <h2 id="tasks-preview-title" className="text-base font-semibold">
          {t("tasks_preview.title")}
        </h2>
        <span className="bg-warning-soft text-warning rounded-full px-2.5 py-0.5 text-xs font-medium">
          {t("tasks_preview.board_soon")}
        </span>
      </header>
      {body}
    </section>
  );
}
