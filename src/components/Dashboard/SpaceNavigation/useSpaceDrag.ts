import { useState, type DragEvent } from "react";
import { dropDestination } from "./tree";

const SPACE_TYPE = "application/x-tessaloom-space";

export interface DropMark {
  index: number;
  after: boolean;
}

/**
 * Native drag and drop over the space rows: where the pointer is over a row
 * (its upper or lower half) decides the destination; a drop outside the list
 * or back in place calls nothing.
 */
export function useSpaceDrag(count: number, onMove: (source: number, destination: number) => void) {
  const [source, setSource] = useState<number | null>(null);
  const [mark, setMark] = useState<DropMark | null>(null);

  const end = () => {
    setSource(null);
    setMark(null);
  };

  const rowProps = (index: number) => ({
    draggable: true,
    onDragStart: (event: DragEvent<HTMLElement>) => {
      event.dataTransfer.effectAllowed = "move";
      event.dataTransfer.setData(SPACE_TYPE, String(index));
      setSource(index);
    },
    onDragOver: (event: DragEvent<HTMLElement>) => {
      if (source === null) return;
      event.preventDefault();
      event.dataTransfer.dropEffect = "move";
      const box = event.currentTarget.getBoundingClientRect();
      const after = event.clientY > box.top + box.height / 2;
      if (mark?.index !== index || mark.after !== after) setMark({ index, after });
    },
    onDrop: (event: DragEvent<HTMLElement>) => {
      if (source === null) return;
      event.preventDefault();
      const box = event.currentTarget.getBoundingClientRect();
      const destination = dropDestination(
        source,
        index,
        event.clientY > box.top + box.height / 2,
        count,
      );
      end();
      if (destination !== null) onMove(source, destination);
    },
    onDragEnd: end,
  });

  /** Whether the line showing where the space would land sits before or after this row. */
  const markAt = (index: number): "before" | "after" | null => {
    if (source === null || mark === null || mark.index !== index) return null;
    const after = mark.after;
    return dropDestination(source, index, after, count) === null
      ? null
      : after
        ? "after"
        : "before";
  };

  return { rowProps, markAt, dragging: source };
}
