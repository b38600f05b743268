-- What the open-item reports of the non-profit ledger read per item (its closed and open
-- amounts), as the general ledger's reports read theirs (2100).

\i neprofitno/neprofitnozatvoreniiznosi.sql
\i neprofitno/neprofitnootvoreniiznosi.sql
\i neprofitno/neprofitnootvorenost.sql
