import { useMutation } from "@apollo/client";
import { useCallback } from "react";
import { useTranslation } from "react-i18next";
import { showToast } from "@/cindera";
import { ADD_TIME_ENTRY } from "@/js/queries/trackingTimes";
import type { AddTimeEntryMutation, AddTimeEntryMutationVariables } from "@/js/types/graphql";
import { generateCuid } from "@/js/utils/ids";
import { appendTimeEntry } from "./timeEntries";

export type TimeEntry = NonNullable<AddTimeEntryMutation["addTimeEntry"]>;

/**
 * Records time spent on a task. Nothing is predicted: the entry joins the
 * task once the service has stored it. Resolves to the entry, or null (after
 * a notice) when it could not be saved; an entry of no whole second is never sent.
 */
export function useAddTimeEntry() {
  const { t } = useTranslation();
  const [mutate, { loading }] = useMutation<AddTimeEntryMutation, AddTimeEntryMutationVariables>(
    ADD_TIME_ENTRY,
  );

  const addTimeEntry = useCallback(
    async (
      taskId: string,
      duration: number,
      description: string | null | undefined,
      startTime: string | Date,
      id: string = generateCuid(),
    ): Promise<TimeEntry | null> => {
      if (!Number.isInteger(duration) || duration <= 0) return null;
      try {
        const { data } = await mutate({
          variables: {
            id,
            task: taskId,
            duration,
            description: description ?? null,
            startTime: new Date(startTime).toISOString(),
          },
          update: (cache, { data: result }) => {
            if (result?.addTimeEntry) appendTimeEntry(cache, taskId, result.addTimeEntry);
          },
        });
        return data?.addTimeEntry ?? null;
      } catch (error) {
        console.error("Could not add the time entry:", error);
        showToast({
          variant: "error",
          title: t("tasks.add_time_entry_failed"),
          description: t("tasks.add_time_entry_failed_text"),
        });
        return null;
      }
    },
    [mutate, t],
  );

  return { addTimeEntry, loading };
}
