import { useMutation } from "@apollo/client";
import { useCallback } from "react";
import { useTranslation } from "react-i18next";
import { showToast } from "@/cindera";
import { REMOVE_TIME_ENTRY } from "@/js/queries/trackingTimes";
import type { RemoveTimeEntryMutation, RemoveTimeEntryMutationVariables } from "@/js/types/graphql";
import { dropTimeEntry } from "./timeEntries";

/** Removes a time entry from its task at once; it comes back (after a notice) when refused. */
export function useRemoveTimeEntry() {
  const { t } = useTranslation();
  const [mutate, { loading }] = useMutation<
    RemoveTimeEntryMutation,
    RemoveTimeEntryMutationVariables
  >(REMOVE_TIME_ENTRY);

  const removeTimeEntry = useCallback(
    async (entryId: string, taskId: string): Promise<boolean> => {
      try {
        const { data } = await mutate({
          variables: { id: entryId },
          optimisticResponse: { removeTimeEntry: { __typename: "TrackingTime", id: entryId } },
          update: (cache, { data: result }) => {
            if (result?.removeTimeEntry) dropTimeEntry(cache, taskId, result.removeTimeEntry.id);
          },
        });
        return Boolean(data?.removeTimeEntry);
      } catch (error) {
        console.error("Could not remove the time entry:", error);
        showToast({
          variant: "error",
          title: t("tasks.remove_time_entry_failed"),
          description: t("tasks.remove_time_entry_failed_text"),
        });
        return false;
      }
    },
    [mutate, t],
  );

  return { removeTimeEntry, loading };
}
