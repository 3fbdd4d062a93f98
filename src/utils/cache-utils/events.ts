import type { Reference } from "@apollo/client";
import {
  cacheOf,
  editRootLists,
  entityKey,
  guarded,
  idOf,
  placeInList,
  withEntity,
  writeFields,
  type CacheOrClient,
  type Input,
} from "./core";

/** A task given to the agenda: it has a name, a deadline and an id. */
function isTask(input: Input): boolean {
  return "name" in input && "deadline" in input && idOf(input) !== null;
}

function isoOrNull(value: unknown): string | null {
  if (value === null || value === undefined || value === "") return null;
  const time = new Date(value as string | number | Date);
  return Number.isNaN(time.getTime()) ? null : time.toISOString();
}

/** The agenda item of a task with a due date. */
export function taskAgendaItem(task: Input): Input {
  const when = isoOrNull(task.deadline);
  const projectId = idOf(task.project);
  return {
    __typename: "EventCalendar",
    calendar: "tasks",
    location: idOf(task),
    title: task.name ?? null,
    description: null,
    start: when,
    end: when,
    startDate: when,
    endDate: when,
    project: projectId === null ? null : { __typename: "Project", id: projectId },
  };
}

function locationOf(item: unknown, readField: (field: string, from: never) => unknown): unknown {
  return readField("location", item as never);
}

/**
 * A task becomes (or stays) an agenda item; a task whose due date was removed
 * leaves the agenda. An event is written and put first in every event list
 * that lacks it.
 */
export function updateEventCache(target: CacheOrClient, input: Input): void {
  guarded("Error updating event cache:", () => {
    const cache = cacheOf(target);
    const id = idOf(input);
    if (id === null) return;
    if (isTask(input)) {
      const item = taskAgendaItem(input);
      editRootLists(cache, "getEventsTasks", ({ list, details }) => {
        const index = list.findIndex((entry) => locationOf(entry, details.readField) === id);
        if (item.start === null) return index === -1 ? list : list.filter((_, i) => i !== index);
        const project = item.project as Input | null;
        const stored = {
          ...item,
          project:
            project === null
              ? null
              : details.toReference(project as { __typename: string; id: string }, true),
        };
        if (index === -1) return [...list, stored];
        return list.map((entry, i) => (i === index ? stored : entry));
      });
      return;
    }
    writeFields(cache, "Event", input);
    const ref: Reference = { __ref: entityKey("Event", id) };
    editRootLists(cache, "getEvents", ({ list, details }) =>
      withEntity(details, { __typename: "Event", id }, list, () =>
        placeInList(list, ref, id, true, "prepend"),
      ),
    );
  });
}
