-- What the open-item reports of the craftsmen's books read per item (its closed and open
-- amounts), as the general ledger's reports read theirs (2100).

\i obrtnici/obrtnicizatvoreniiznosi.sql
\i obrtnici/obrtniciotvoreniiznosi.sql
\i obrtnici/obrtniciotvorenost.sql
